"""The build of the wheel beyond pyproject.toml: the wheel carries
libzarvo_ua.so (with the project's LICENSE and NOTICE) inside the package,
so it is a platform wheel (py3-none-<platform>: the package itself is
ctypes only, so any Python 3 of that platform takes it).

The library is $ZARVO_UA_LIBRARY when that is set, else build/native/bin of
the repository, which CMake builds (or brings up to date) first."""

import os
import pathlib
import shutil
import subprocess

from setuptools import setup
from setuptools.command.build_py import build_py

try:
    from setuptools.command.bdist_wheel import bdist_wheel
except ImportError:  # setuptools before 70.1
    from wheel.bdist_wheel import bdist_wheel

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
FILE_NAME = "zarvo_ua.dll" if os.name == "nt" else "libzarvo_ua.so"


def library():
    explicit = os.environ.get("ZARVO_UA_LIBRARY")
    if explicit:
        path = pathlib.Path(explicit)
        if not path.is_file():
            raise SystemExit(f"zarvo_ua: ZARVO_UA_LIBRARY names {path}, which is not a file")
        return path
    build = REPOSITORY / "build" / "native"
    if (REPOSITORY / "CMakeLists.txt").is_file() and shutil.which("cmake"):
        if not (build / "CMakeCache.txt").is_file():
            generator = ["-G", "Ninja"] if shutil.which("ninja") else []
            subprocess.run(["cmake", "-S", str(REPOSITORY), "-B", str(build), *generator],
                           check=True, stdout=subprocess.DEVNULL)
        print(f"building {FILE_NAME} in {build}")
        subprocess.run(["cmake", "--build", str(build), "--target", "zarvo_ua"],
                       check=True, stdout=subprocess.DEVNULL)
    path = build / "bin" / FILE_NAME
    if not path.is_file():
        raise SystemExit(f"zarvo_ua: no library at {path}: build it "
                         "(cmake --build build/native --target zarvo_ua) or set ZARVO_UA_LIBRARY")
    return path


class BuildPyWithLibrary(build_py):
    """Puts the library, and the licence files, beside the package's module."""

    def run(self):
        super().run()
        package = pathlib.Path(self.build_lib) / "zarvo_ua"
        shutil.copyfile(library(), package / FILE_NAME)
        for notice in ("LICENSE", "NOTICE"):
            if (REPOSITORY / notice).is_file():
                shutil.copyfile(REPOSITORY / notice, package / notice)


class PlatformWheel(bdist_wheel):
    def finalize_options(self):
        super().finalize_options()
        self.root_is_pure = False

    def get_tag(self):
        return ("py3", "none", super().get_tag()[2])


setup(cmdclass={"build_py": BuildPyWithLibrary, "bdist_wheel": PlatformWheel})
