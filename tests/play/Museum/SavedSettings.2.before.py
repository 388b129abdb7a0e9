# Saves the look sensitivity 0.9 and the super low view distance picked by hand (a custom preset), as a player's settings would.
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from saved_record import set_fields

sys.exit(0 if set_fields(sys.argv[1], graphicQuality=3, camSensitivity=0.9, viewDistance=2) else 1)
