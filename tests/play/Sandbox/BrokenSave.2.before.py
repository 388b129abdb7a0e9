# Cuts the saved record short, as a torn write of an older version could have left it.
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
with db:
    changed = db.execute("UPDATE prefs SET value = ? WHERE key = 'QuorvixMobile'", ('{"money": 250, "playerN',)).rowcount
db.close()
sys.exit(0 if changed == 1 else 1)
