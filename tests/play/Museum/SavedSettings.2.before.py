# Saves the look sensitivity 0.9 and the super low view distance by hand (a custom preset), as a player's settings would.
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
with db:
    (text,) = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile'").fetchone()
    record = json.loads(text)
    record["graphicQuality"] = 3
    record["camSensitivity"] = 0.9
    record["viewDistance"] = 2
    changed = db.execute("UPDATE prefs SET value = ? WHERE key = 'QuorvixMobile'", (json.dumps(record),)).rowcount
db.close()
sys.exit(0 if changed == 1 else 1)
