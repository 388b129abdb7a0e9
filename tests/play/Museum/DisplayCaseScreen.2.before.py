# Comes back with 1000 Lp and a sealed jar holding a tier-II Frostfin in the bag's first slot.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

jar = {"ItemID": "jar-sealed", "ItemSlot": 0, "ItemProperties": "frostfin|2"}
sys.exit(0 if set_fields(sys.argv[1], money=1000, globalBagItemsList=[jar]) else 1)
