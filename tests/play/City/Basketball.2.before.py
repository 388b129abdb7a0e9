# The tutorial is over (quests Story0-1 to Story0-14 claimed) and the player has 200 Lp for a game of basketball.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

tutorial = [{"questID": "Story0-%d" % n, "currProgress": 1, "isClaimed": True} for n in range(1, 15)]
sys.exit(0 if set_fields(sys.argv[1], money=200, questDataList=tutorial) else 1)
