# Saves the progress five purchases would have given (the town has no shop yet) and a little fishing.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

progress = [{"id": "achievement-buyitem-1", "progress": 5, "claimed": False}, {"id": "achievement-fishing-1", "progress": 2, "claimed": False}]
sys.exit(0 if set_fields(sys.argv[1], achievementDataList=progress) else 1)
