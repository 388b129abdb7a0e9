# Gives the player 1000 Lp, three jars with monsters in the bag and one in the hand (the town sells no jars yet).
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

jar = lambda slot, monster: {"ItemID": "jar", "ItemSlot": slot, "ItemProperties": monster}
bag = [jar(0, "mossback|1"), jar(1, "cindermane|5"), jar(2, "glacierhorn|5")]
hand = [jar(0, "voidmoth|3")]
sys.exit(0 if set_fields(sys.argv[1], money=1000, globalBagItemsList=bag, handItemsList=hand) else 1)
