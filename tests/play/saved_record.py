# Changes fields of the saved record in a preferences file, for the before-run hooks of the play scripts.
import json, sqlite3


def set_fields(prefs, **fields):
    """Sets the fields in the record QuorvixMobile; true when there was one record to change."""
    db = sqlite3.connect(prefs)
    with db:
        row = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile'").fetchone()
        if row is None:
            db.close()
            return False
        record = json.loads(row[0])
        record.update(fields)
        changed = db.execute("UPDATE prefs SET value = ? WHERE key = 'QuorvixMobile'", (json.dumps(record),)).rowcount
    db.close()
    return changed == 1
