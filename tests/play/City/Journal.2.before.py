# The first quest of Wulan's line claimed, the second started.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

quests = [{"questID": "Wulan-1", "currProgress": 1, "isClaimed": True}, {"questID": "Wulan-2", "currProgress": 0, "isClaimed": False}]
sys.exit(0 if set_fields(sys.argv[1], questDataList=quests) else 1)
