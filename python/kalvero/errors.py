"""What can go wrong when driving a unit."""


class KalveroError(Exception):
    """Base of every error of the package."""


class RequestRefused(KalveroError, ValueError):
    """The unit refused a request before running it: a bad key, an unknown
    step, controller condition or value, a malformed duration. The message is
    kalvero-cli's own, with "stdin:LINE:" in front."""


class StepFailed(KalveroError, AssertionError):
    """A step ran and did not hold: a wait timed out, an expectation failed.
    The message names the step, the virtual time and what was seen."""


class UnitDied(KalveroError):
    """The unit's process has ended (or never started)."""
