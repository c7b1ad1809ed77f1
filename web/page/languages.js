// The unit's languages 0..18: the name the chooser shows, the tag the screen
// reader reads the unit's texts in, and the word the live region adds to
// the selected (inverted) text runs. The unit's own "Wurde gewählt" tells
// that a choice was confirmed, which a cursor line has not been.
export const LANGUAGES = [
  { name: "Deutsch", tag: "de", selected: "ausgewählt" },
  { name: "Česky", tag: "cs", selected: "vybráno" },
  { name: "Dansk", tag: "da", selected: "valgt" },
  { name: "English", tag: "en", selected: "selected" },
  { name: "Español", tag: "es", selected: "seleccionado" },
  { name: "Estnisch", tag: "et", selected: "valitud" },
  { name: "Français", tag: "fr", selected: "sélectionné" },
  { name: "Hrvatski", tag: "hr", selected: "odabrano" },
  { name: "Italiano", tag: "it", selected: "selezionato" },
  { name: "Lettisch", tag: "lv", selected: "atlasīts" },
  { name: "Litauisch", tag: "lt", selected: "pasirinkta" },
  { name: "magyar", tag: "hu", selected: "kijelölve" },
  { name: "Nederlands", tag: "nl", selected: "geselecteerd" },
  { name: "Polski", tag: "pl", selected: "zaznaczone" },
  { name: "Русский", tag: "ru", selected: "выбрано" },
  { name: "Română", tag: "ro", selected: "selectat" },
  { name: "Slovensko", tag: "sl", selected: "izbrano" },
  { name: "Svenska", tag: "sv", selected: "markerad" },
  { name: "Türkçe", tag: "tr", selected: "seçili" },
];
