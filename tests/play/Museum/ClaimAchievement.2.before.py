# Saves the progress five purchases give the three purchase achievements (the town has no shop yet).
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

progress = [{"id": "achievement-buyitem-%d" % tier, "progress": 5, "claimed": False} for tier in (1, 2, 3)]
sys.exit(0 if set_fields(sys.argv[1], achievementDataList=progress) else 1)
