"""Drive the simulated Kalvero 200 KM3D operating unit from Python, in virtual time.

    from kalvero import Unit

    with Unit(lang=0, controller=True) as unit:
        unit.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
        unit.press("menu")
        unit.wait_text("Heizung", inverted=True)
"""

from kalvero.binary import find_binary
from kalvero.errors import KalveroError, RequestRefused, StepFailed, UnitDied
from kalvero.unit import Screenshot, TextRun, Unit

__all__ = [
    "KalveroError",
    "RequestRefused",
    "Screenshot",
    "StepFailed",
    "TextRun",
    "Unit",
    "UnitDied",
    "find_binary",
]
