# Saves a custom preset with a render scale far past its range, as a damaged or edited file could hold.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

sys.exit(0 if set_fields(sys.argv[1], graphicQuality=3, renderscale=3e38) else 1)
