# Runs the record comparison and the record helper on a table of small preferences files.
import json, os, sqlite3, sys, tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from same_record import compare
from saved_record import set_fields


def prefs(folder, name, record):
    """A preferences file with the table the game makes, holding the record text (None: no row, False: no table)."""
    path = os.path.join(folder, name)
    with sqlite3.connect(path) as db:
        if record is not False:
            db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)")
        if isinstance(record, str):
            db.execute("INSERT INTO prefs VALUES ('QuorvixMobile', 3, ?)", (record,))
    db.close()
    return path


# (what the pair shows, the first record, the second, a text the comparison must say or None for the same).
CASES = [
    ("the same text", '{"money":5,"list":[1,2]}', '{"money":5,"list":[1,2]}', None),
    ("a nested field", '{"a":{"b":[{"c":1},{"c":2}]}}', '{"a":{"b":[{"c":1},{"c":3}]}}', "/a/b/1/c: 2 against 3"),
    ("a longer list", '{"a":[1],"z":0}', '{"a":[1,2],"z":1}', "/a/1: (nothing) against 2"),
    ("a key of another name", '{"a/b":1}', '{"a/c":1}', "/a~1b"),
    ("keys in another order", '{"a":1,"b":2}', '{"b":2,"a":1}', "/a"),
    ("a whole number against a fraction", '{"t":1}', '{"t":1.0}', "/t: 1 against 1.0"),
    ("the same values written with other spaces", '{"a": 1}', '{"a":1}', "written differently"),
    ("no record in the second file", '{"a":1}', None, "holds no saved record"),
    ("no table in the first file", False, '{"a":1}', "holds no saved record"),
]

failed = 0
with tempfile.TemporaryDirectory() as folder:
    for i, (what, a, b, says) in enumerate(CASES):
        found = compare(prefs(folder, "%d-a.sqlite" % i, a), prefs(folder, "%d-b.sqlite" % i, b))
        if (says is None) != (found is None) or (says is not None and says not in found):
            print("FAIL %s: expected %r, found %r" % (what, says, found))
            failed += 1
    # The hooks' helper answers false on a file without a record or without the table, and changes a record.
    for record in (None, False):
        if set_fields(prefs(folder, "none-%s.sqlite" % record, record), money=1):
            print("FAIL set_fields changed a file without a record (%r)" % record)
            failed += 1
    changed = prefs(folder, "changed.sqlite", '{"money":0,"name":"Rani"}')
    if not set_fields(changed, money=7) or compare(changed, prefs(folder, "want.sqlite", json.dumps({"money": 7, "name": "Rani"}))):
        print("FAIL set_fields did not write the changed record")
        failed += 1
print("%d passed, %d failed" % (len(CASES) + 3 - failed, failed))
sys.exit(1 if failed else 0)
