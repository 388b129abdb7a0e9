# Every objective of the town's daily quest done, not yet claimed.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

sys.exit(0 if set_fields(sys.argv[1], activeDailyQuestIdx=0, dailyQuestProgress=[1, 1, 1], isCurrDailyQuestClaimed=False) else 1)
