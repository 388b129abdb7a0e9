# The broken text is kept beside the new game's record, unchanged by the saves since.
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
kept = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile.unreadable'").fetchone()
db.close()
sys.exit(0 if kept and kept[0] == '{"money": 250, "playerN' else 1)
