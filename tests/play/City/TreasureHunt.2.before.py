# Gives the player 500 Lp for the hunts.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

sys.exit(0 if set_fields(sys.argv[1], money=500) else 1)
