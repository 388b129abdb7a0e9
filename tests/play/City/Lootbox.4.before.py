# Fills every free slot of the bag with a box, so no drawn item would fit.
import json, os, sqlite3, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM prefs WHERE key = 'QuorvixMobile'").fetchone()
db.close()
if row is None:
    sys.exit(1)
record = json.loads(row[0])
taken = {item["ItemSlot"]: item for item in record.get("globalBagItemsList", [])}
bag = [taken.get(i, {"ItemID": "box", "ItemSlot": i, "ItemProperties": ""}) for i in range(record.get("bagItemSlotAmount", 50))]
sys.exit(0 if set_fields(sys.argv[1], globalBagItemsList=bag) else 1)
