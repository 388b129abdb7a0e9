# The tutorial and chapter 1 up to quest 32 are done, so the stone seller's next talk starts quest 33 and its timeline.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

done = ["Story0-%d" % n for n in range(1, 15)] + ["Story1-%d" % n for n in range(15, 33)]
quests = [{"questID": quest, "currProgress": 1, "isClaimed": True} for quest in done]
sys.exit(0 if set_fields(sys.argv[1], questDataList=quests) else 1)
