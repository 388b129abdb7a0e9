# Compares the saved records of two preferences files byte for byte; on a difference names the first
# field (as a JSON pointer) where they part, and ends with 1.
import json, sys

sys.dont_write_bytecode = True
from saved_record import read_record


def first_difference(a, b, pointer=""):
    """The pointer of the first place where the two JSON values differ (keys in their written order), or None."""
    if isinstance(a, dict) and isinstance(b, dict):
        keys_a, keys_b = list(a), list(b)
        for i in range(max(len(keys_a), len(keys_b))):
            key_a = keys_a[i] if i < len(keys_a) else None
            key_b = keys_b[i] if i < len(keys_b) else None
            if key_a != key_b:
                return pointer + "/" + escape(key_a if key_a is not None else key_b)
            found = first_difference(a[key_a], b[key_b], pointer + "/" + escape(key_a))
            if found is not None:
                return found
        return None
    if isinstance(a, list) and isinstance(b, list):
        for i in range(max(len(a), len(b))):
            if i >= len(a) or i >= len(b):
                return "%s/%d" % (pointer, i)
            found = first_difference(a[i], b[i], "%s/%d" % (pointer, i))
            if found is not None:
                return found
        return None
    same = type(a) is type(b) and a == b
    return None if same else (pointer or "/")


def escape(key):
    return key.replace("~", "~0").replace("/", "~1")


def value_at(value, pointer):
    for part in pointer.split("/")[1:]:
        part = part.replace("~1", "/").replace("~0", "~")
        try:
            value = value[int(part)] if isinstance(value, list) else value[part]
        except (KeyError, IndexError, ValueError, TypeError):
            return "(nothing)"
    return json.dumps(value)


def compare(prefs_a, prefs_b):
    """None when both files hold the same record text, else a line that says where they differ."""
    text_a, text_b = read_record(prefs_a), read_record(prefs_b)
    for prefs, text in ((prefs_a, text_a), (prefs_b, text_b)):
        if text is None:
            return "%s holds no saved record" % prefs
    if text_a == text_b:
        return None
    record_a, record_b = json.loads(text_a), json.loads(text_b)
    pointer = first_difference(record_a, record_b)
    if pointer is None:
        return "the records hold the same values but are written differently"
    return "the records differ first at %s: %s against %s" % (pointer, value_at(record_a, pointer), value_at(record_b, pointer))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: same_record.py PREFS PREFS")
    difference = compare(sys.argv[1], sys.argv[2])
    if difference is not None:
        print(difference, file=sys.stderr)
        sys.exit(1)
