# The tests run against the installed package (scripts/python_test.sh
# installs it into a fresh virtualenv and runs pytest from outside the source
# folder); test_package.py checks that it is the installed one.
import zarvo_ua


def pytest_report_header():
    return f"zarvo_ua {zarvo_ua.__version__} from {zarvo_ua.__file__}, library {zarvo_ua._library_path}"
