"""Finding kalvero-cli: an explicit path, $KALVERO_CLI, the build tree, $PATH."""

import os
import shutil
from pathlib import Path
from typing import Optional, Union

ENVIRONMENT_VARIABLE = "KALVERO_CLI"
_BUILD_TREE_CANDIDATES = ("build/default/cli/kalvero-cli", "build/ci/cli/kalvero-cli", "build/asan/cli/kalvero-cli")


def find_binary(explicit: Optional[Union[str, os.PathLike]] = None) -> str:
    """The kalvero-cli to run: `explicit` if given, else $KALVERO_CLI, else
    the repository's build tree this package lies in, else kalvero-cli on $PATH."""
    for given in (explicit, os.environ.get(ENVIRONMENT_VARIABLE)):
        if given:
            path = Path(given)
            if not path.is_file():
                raise FileNotFoundError(f"kalvero-cli not found at {path}")
            return str(path)
    repository = Path(__file__).resolve().parent.parent.parent
    for candidate in _BUILD_TREE_CANDIDATES:
        path = repository / candidate
        if path.is_file():
            return str(path)
    on_path = shutil.which("kalvero-cli")
    if on_path:
        return on_path
    raise FileNotFoundError(
        "kalvero-cli not found: pass binary=..., set $KALVERO_CLI, build the repository "
        "(build/default/cli/kalvero-cli) or put kalvero-cli on $PATH"
    )
