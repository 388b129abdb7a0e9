# Leaves the player without money, so that only a petal could still complete the donation quest.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

sys.exit(0 if set_fields(sys.argv[1], money=0) else 1)
