"""The same scenario as a YAML file through kalvero-cli and as steps from
Python: the same trace, time stamp for time stamp, and the same picture."""

import shutil
import subprocess
from pathlib import Path

from kalvero import Unit, find_binary

SCENARIO = Path(__file__).parent / "data" / "heating_menu.yaml"


def test_yaml_and_python_see_the_same_unit(tmp_path: Path) -> None:
    yaml_run = tmp_path / "yaml"
    yaml_run.mkdir()
    shutil.copy(SCENARIO, yaml_run)
    subprocess.run(
        [find_binary(), "--scenario", str(yaml_run / SCENARIO.name), "--trace", str(tmp_path / "yaml.trace")],
        check=True,
        capture_output=True,
    )

    with Unit(lang=0, controller=True, trace_file=tmp_path / "python.trace") as unit:
        unit.fail_trace("FATAL ERROR")
        unit.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
        unit.advance("2s")
        unit.press("menu")
        unit.wait_text("Heizung", inverted=True, timeout="1s")
        unit.advance("200ms")
        unit.press("ok")
        unit.wait_text("Raum-Solltemperatur", inverted=True, timeout="1s")
        unit.controller.set(fault=True)
        unit.advance("3s")
        unit.take_screenshot(save_to=tmp_path / "python.png")
        picture = unit.screenshot()

    yaml_trace = (tmp_path / "yaml.trace").read_text()
    assert "BHKM_HKMenue Init" in yaml_trace
    assert (tmp_path / "python.trace").read_text() == yaml_trace
    assert (yaml_run / "heating_menu.png").read_bytes() == (tmp_path / "python.png").read_bytes() == picture
