# Fills every free slot of the bag and the hand with a box, so nothing more fits.
import json, os, sqlite3, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields


def filled(items, slots):
    taken = {item["ItemSlot"]: item for item in items if item}
    return [taken.get(i, {"ItemID": "box", "ItemSlot": i, "ItemProperties": ""}) for i in range(slots)]


db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile'").fetchone()
db.close()
if row is None:
    sys.exit(1)
record = json.loads(row[0])
bag = filled(record.get("globalBagItemsList", []), record.get("bagItemSlotAmount", 50))
hand = filled(record.get("handItemsList", []), 8)
sys.exit(0 if set_fields(sys.argv[1], globalBagItemsList=bag, handItemsList=hand) else 1)
