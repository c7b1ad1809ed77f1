"""The main menu in each of the 19 languages: one test per language, run in
parallel with pytest -n 2."""

import pytest

from kalvero import Unit

BOOTED = " BGA_GrundanzeigeMenue Init"
CONTENT_TOP, HINT_TOP, PANEL_RIGHT = 28, 133, 239


@pytest.mark.parametrize("lang", range(19))
def test_main_menu_fits_and_shows_one_selected_entry(unit_factory, lang: int) -> None:
    unit: Unit = unit_factory(lang=lang)
    unit.wait_trace(BOOTED, timeout="12s")
    unit.advance("2s")
    unit.press("menu")
    unit.advance("500ms")
    runs = unit.texts()
    selected = [run for run in runs if run.inverted and run.y >= CONTENT_TOP]
    assert len(selected) == 1, unit.screen()
    assert all(0 <= run.x and run.x1 <= PANEL_RIGHT for run in runs), unit.screen()
    assert any(run.y >= HINT_TOP for run in runs), "no hint line:\n" + unit.screen()
