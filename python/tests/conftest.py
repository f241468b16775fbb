# The tests import the package from this source tree (python/), which finds
# the library in build/native/bin unless ZARVO_UA_LIBRARY names another.
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
