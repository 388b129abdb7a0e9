# Reads and changes the saved record in a preferences file, for the play scripts' hooks and checks.
import contextlib, json, sqlite3

KEY = "QuorvixMobile"


def read_record(prefs):
    """The record QuorvixMobile as its JSON text, or None when the file holds none."""
    with contextlib.closing(sqlite3.connect(prefs)) as db:
        try:
            row = db.execute("SELECT value FROM prefs WHERE key = ?", (KEY,)).fetchone()
        except sqlite3.OperationalError:
            return None
    return None if row is None else row[0]


def set_fields(prefs, **fields):
    """Sets the fields in the record QuorvixMobile; true when there was one record to change."""
    text = read_record(prefs)
    if text is None:
        return False
    record = json.loads(text)
    record.update(fields)
    with contextlib.closing(sqlite3.connect(prefs)) as db, db:
        changed = db.execute("UPDATE prefs SET value = ? WHERE key = ?", (json.dumps(record), KEY)).rowcount
    return changed == 1
