# A player who has handed two of the day's three objectives in and whose parcels have both reached the clerks.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

bayu = {"QuestID": "mini-delivery-bayu", "NPCID": "npc-bayu-name", "Progress": [1, 1], "MaxProgress": [1, 1]}
sys.exit(0 if set_fields(sys.argv[1], dailyQuestProgress=[1, 1, 0], activeMiniQuestList=[bayu]) else 1)
