"""One kalvero-cli --serve process and its request lines."""

import json
import os
import selectors
import subprocess
import tempfile
from typing import Any, Dict, List, Optional

from kalvero.errors import RequestRefused, StepFailed, UnitDied


class Connection:
    """Sends a request as a JSON line and reads the one-line answer."""

    def __init__(self, arguments: List[str], answer_timeout: float):
        self._answer_timeout = answer_timeout
        self._stderr = tempfile.TemporaryFile()
        try:
            self._process = subprocess.Popen(
                arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr, bufsize=0
            )
        except OSError as error:
            self._stderr.close()
            raise UnitDied(f"cannot start {arguments[0]}: {error}") from error
        self._buffer = b""
        self._selector = selectors.DefaultSelector()
        assert self._process.stdout is not None
        self._selector.register(self._process.stdout, selectors.EVENT_READ)
        self._next_id = 0
        self._closed = False

    @property
    def alive(self) -> bool:
        return self._process.poll() is None

    @property
    def pid(self) -> int:
        return self._process.pid

    def request(self, message: Dict[str, Any]) -> Dict[str, Any]:
        """The answer to `message`; raises RequestRefused, StepFailed or UnitDied."""
        if self._closed:
            raise UnitDied(f"the unit (pid {self.pid}) was closed, with exit code {self._process.returncode}")
        self._next_id += 1
        message = dict(message, id=self._next_id)
        line = json.dumps(message, ensure_ascii=False).encode() + b"\n"
        try:
            assert self._process.stdin is not None
            view = memoryview(line)
            while view:
                view = view[os.write(self._process.stdin.fileno(), view) :]
        except (BrokenPipeError, ValueError, OSError) as error:
            raise self._died() from error
        answer = json.loads(self._read_line())
        if answer.get("ok"):
            return answer
        if answer.get("failed"):
            raise StepFailed(answer["error"])
        raise RequestRefused(answer["error"])

    def _read_line(self) -> bytes:
        while b"\n" not in self._buffer:
            if not self._selector.select(self._answer_timeout):
                raise UnitDied(f"no answer from the unit within {self._answer_timeout} s of real time")
            assert self._process.stdout is not None
            chunk = os.read(self._process.stdout.fileno(), 1 << 16)
            if not chunk:
                raise self._died()
            self._buffer += chunk
        line, _, self._buffer = self._buffer.partition(b"\n")
        return line

    def _died(self) -> UnitDied:
        code = self._process.wait()
        self._stderr.seek(0)
        said = self._stderr.read().decode(errors="replace").strip()[-2000:]
        return UnitDied(f"the unit's process (pid {self.pid}) ended with exit code {code}" + (f": {said}" if said else ""))

    def close(self, timeout: float = 10.0) -> Optional[int]:
        """Ends the process (a quit request, then a kill); its exit code."""
        if self._closed:
            return self._process.returncode
        self._closed = True
        if self._process.poll() is None:
            try:
                assert self._process.stdin is not None
                self._process.stdin.write(b'{"quit": true}\n')
                self._process.stdin.close()
                self._process.wait(timeout)
            except (BrokenPipeError, OSError, subprocess.TimeoutExpired):
                self._process.kill()
                self._process.wait()
        self._selector.close()
        for stream in (self._process.stdin, self._process.stdout, self._stderr):
            if stream is not None and not stream.closed:
                stream.close()
        return self._process.returncode
