# Adds the record of a quest that this build's tables do not define, as a save from another build could hold.
import json, os, sqlite3, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile'").fetchone()
db.close()
quests = json.loads(row[0])["questDataList"] if row else []
quests.append({"questID": "Retired-1", "currProgress": 4, "isClaimed": True})
sys.exit(0 if set_fields(sys.argv[1], questDataList=quests) else 1)
