# The rookie cup's prize is claimed, a copy lies in the town chest and another on the museum's floor.
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from saved_record import set_fields

ground = {"ItemID": "trophy-rookie", "LocalPosition": {"x": 1.0, "y": 0.2, "z": 2.0}, "LocalEulerAngle": {"x": 0.0, "y": 0.0, "z": 0.0},
          "ItemPropeties": ""}
box = dict(ground, ItemID="box")
if not set_fields(sys.argv[1],
                  battleMonsterDataList=[{"cupNameID": "battle-cup-rookie", "highestLevelCompletedIdx": 2, "isRewardClaimed": True}],
                  chestDataList=[{"ChestID": "city-chest-square", "ListChestItem": [{"ItemID": "trophy-rookie", "ItemSlot": 0, "ItemProperties": ""}]}],
                  groundItemsList=[{"sceneName": "Museum", "groundItemList": [box, ground]}]):
    sys.exit("no saved record to change")
