/*
 * Creates every host command as a QAction owned by the given object, then arranges those same
 * action objects into the menu bar, the context menu and a window's shortcut list. Because the
 * menus share the actions, a change of check or enabled state shows in every menu at once. The
 * View and Simulation submenus are built anew on each call and parented to the bar or menu that
 * receives them. The zoom and speed actions sit in exclusive action groups, so checking one
 * unchecks the others.
 */
#include "host/host_actions.h"

#include "sim/controller/message_model.h"

namespace {

QAction* makeAction(QObject* owner, const QString& text, const QKeySequence& shortcut = {}) {
  auto* action = new QAction(text, owner);
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    // Qt::ApplicationShortcut lets the key fire while any window of the program is active, but
    // only once the action has been added to a widget, which addShortcutsTo does.
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  return action;
}

}  // namespace

HostActions::HostActions(QObject* owner)
    : restart(makeAction(owner, "Restart Application\tF3", Qt::Key_F3)),
      pause(makeAction(owner, "Pause Application\tF4", Qt::Key_F4)),
      resume(makeAction(owner, "Resume Application\tF5", Qt::Key_F5)),
      systemInfo(makeAction(owner, "&View system info")),
      exit(makeAction(owner, "E&xit\tALT-F4", QKeySequence(Qt::ALT | Qt::Key_F4))),
      copy(makeAction(owner, "Copy to clipboard", QKeySequence::Copy)),
      saveScreenshot(makeAction(owner, "Save screenshot...", QKeySequence::Save)),
      log(makeAction(owner, "Log", QKeySequence(Qt::CTRL | Qt::Key_L))),
      about(makeAction(owner, "&About ...")),
      zoomGroup(new QActionGroup(owner)),
      speedGroup(new QActionGroup(owner)),
      simulationPanel(makeAction(owner, "&Simulation keys...")),
      controller(makeAction(owner, "Simulated &controller")),
      clearFaults(makeAction(owner, "&Clear faults")),
      traceWindow(makeAction(owner, "&Trace...")),
      record(makeAction(owner, "&Record scenario...\tF6", Qt::Key_F6)),
      recordScreenshot(makeAction(owner, "Recording: screens&hot\tF7", Qt::Key_F7)),
      controllerCondition(makeAction(owner, "Controller c&ondition...")),
      keyboardHelp(makeAction(owner, "&Keyboard...")) {
  for (int i = 0; i < SimSettings::kLayers; ++i) {
    layers[i] = makeAction(owner, QString("Layer &%1").arg(i));
    // Layer and colour entries carry the same text; they are told apart by the submenu they are
    // placed in, Layer or Colors.
    colours[i] = makeAction(owner, QString("Layer &%1").arg(i));
  }
  for (int i = 0; i < 4; ++i) {
    // The digit key codes are consecutive, so Qt::Key_1 + i gives Ctrl+1 to Ctrl+4 for zoom 1x to
    // 4x.
    zoom[i] = makeAction(owner, QString("Zoom &%1x").arg(i + 1), QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
    zoom[i]->setCheckable(true);
    zoomGroup->addAction(zoom[i]);
  }
  controller->setCheckable(true);
  record->setCheckable(true);
  // It starts disabled, so F7 and the menu entry do nothing until the action is enabled.
  recordScreenshot->setEnabled(false);
  // There is one action per scripted fault, in the order MSG_ScriptedFaults returns them, labelled
  // with the fault's UTF-8 text.
  for (const simctl::ScriptedFault& fault : simctl::MSG_ScriptedFaults())
    faults.push_back(makeAction(owner, QString::fromUtf8(fault.label)));
  for (int i = 0; i < 3; ++i) {
    // speed[i] stands for kSpeeds[i], giving the labels Unit time 1x, 10x and 60x.
    speed[i] = makeAction(owner, QString("Unit time &%1x").arg(kSpeeds[i]));
    speed[i]->setCheckable(true);
    speedGroup->addAction(speed[i]);
  }
}

QMenu* HostActions::viewMenu(QWidget* parent) const {
  auto* view = new QMenu("&View", parent);
  QMenu* layerMenu = view->addMenu("&Layer");
  for (QAction* a : layers) layerMenu->addAction(a);
  QMenu* colourMenu = view->addMenu("&Colors");
  for (QAction* a : colours) colourMenu->addAction(a);
  view->addAction(log);
  view->addSeparator();
  for (QAction* a : zoom) view->addAction(a);
  view->addSeparator();
  view->addAction(traceWindow);
  return view;
}

QMenu* HostActions::simulationMenu(QWidget* parent) const {
  auto* simulation = new QMenu("&Simulation", parent);
  simulation->addAction(restart);
  simulation->addAction(controller);
  simulation->addAction(controllerCondition);
  simulation->addSeparator();
  simulation->addAction(record);
  simulation->addAction(recordScreenshot);
  simulation->addSeparator();
  QMenu* faultMenu = simulation->addMenu("Controller &fault");
  for (QAction* a : faults) faultMenu->addAction(a);
  faultMenu->addSeparator();
  faultMenu->addAction(clearFaults);
  simulation->addAction(simulationPanel);
  simulation->addSeparator();
  for (QAction* a : speed) simulation->addAction(a);
  return simulation;
}

void HostActions::fillMenuBar(QMenuBar* bar) const {
  QMenu* file = bar->addMenu("&File");
  file->addAction(pause);
  file->addAction(resume);
  file->addSeparator();
  file->addAction(systemInfo);
  file->addAction(exit);
  file->addAction(copy);
  file->addAction(saveScreenshot);
  bar->addMenu(viewMenu(bar));
  bar->addMenu(simulationMenu(bar));
  QMenu* help = bar->addMenu("&Help");
  help->addAction(keyboardHelp);
  help->addAction(about);
}

void HostActions::fillContextMenu(QMenu* menu) const {
  menu->addAction(pause);
  menu->addAction(resume);
  menu->addSeparator();
  menu->addAction(systemInfo);
  menu->addAction(copy);
  menu->addAction(saveScreenshot);
  menu->addAction(about);
  menu->addSeparator();
  menu->addMenu(viewMenu(menu));
  menu->addMenu(simulationMenu(menu));
  // In the context menu the keyboard help sits at the top level, while the menu bar has it under
  // Help.
  menu->addAction(keyboardHelp);
  menu->addSeparator();
  menu->addAction(exit);
}

void HostActions::addShortcutsTo(QWidget* window) const {
  // Every action made with a shortcut is listed here or in the zoom loop, so each of its keys
  // works in the given window.
  window->addActions({restart, pause, resume, exit, copy, saveScreenshot, log, record, recordScreenshot});
  for (QAction* a : zoom) window->addAction(a);
}
