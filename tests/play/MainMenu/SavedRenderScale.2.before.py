# Saves a custom preset with a render scale far past its range, as a damaged or edited file could hold.
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
with db:
    (text,) = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile'").fetchone()
    record = json.loads(text)
    record["graphicQuality"] = 3
    record["renderscale"] = 3e38
    changed = db.execute("UPDATE prefs SET value = ? WHERE key = 'QuorvixMobile'", (json.dumps(record),)).rowcount
db.close()
sys.exit(0 if changed == 1 else 1)
