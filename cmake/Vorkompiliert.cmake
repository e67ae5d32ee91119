# Precompiled headers: the Qt, standard and GoogleTest headers that nearly
# every file includes are parsed once per kind of target instead of once per
# file (parsing them is half of a logic file's compile and most of a
# window's). Four donors, one per level of what a target links; every other
# target reuses its donor's header, which is valid because all share the
# compile options of turnier_flags.
#   turnier_vorkompilieren()   after every target of the project exists

set(TURNIER_PCH_KERN <algorithm> <array> <cmath> <cstdio> <cstdlib> <functional> <memory> <optional> <utility>
  <vector> <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QList> <QLocale> <QObject> <QPointer> <QProcess> <QRegularExpression>
  <QSaveFile> <QStandardPaths> <QString> <QStringList> <QTemporaryDir> <QTimer> <QUrl>)
set(TURNIER_PCH_GUI ${TURNIER_PCH_KERN} <QColor> <QFont> <QFontMetrics> <QGuiApplication> <QImage> <QPainter>
  <QPixmap> <QRect>)
set(TURNIER_PCH_FENSTER ${TURNIER_PCH_GUI} <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFormLayout>
  <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow>
  <QMouseEvent> <QPushButton> <QSpinBox> <QStatusBar> <QTableWidget> <QToolButton> <QVBoxLayout> <QWidget>)
# Not QtTest: GCC would then emit its inline helpers into every test, and
# not every test links QtTest.
set(TURNIER_PCH_TEST ${TURNIER_PCH_FENSTER} <gtest/gtest.h>)

# The targets directly and indirectly linked by ziel (imported ones not
# followed: their names are all that is asked of them).
function(_turnier_gelinkt ziel ergebnis)
  set(offen ${ziel})
  set(gesehen "")
  while(offen)
    list(POP_FRONT offen t)
    if(t IN_LIST gesehen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND gesehen ${t})
    get_target_property(importiert ${t} IMPORTED)
    if(importiert)
      continue()
    endif()
    get_target_property(art ${t} TYPE)
    set(libs "")
    if(NOT art STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs ilibs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(l AND NOT l MATCHES "NOTFOUND$")
        list(APPEND offen ${l})
      endif()
    endforeach()
  endwhile()
  set(${ergebnis} ${gesehen} PARENT_SCOPE)
endfunction()

function(_turnier_ziele ordner ergebnis)
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unter DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(u IN LISTS unter)
    _turnier_ziele(${u} mehr)
    list(APPEND ziele ${mehr})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

function(turnier_vorkompilieren)
  set(leer ${CMAKE_BINARY_DIR}/vorkompiliert.cpp)
  file(CONFIGURE OUTPUT ${leer} CONTENT "// donor of a precompiled header\n")
  set(stufen kern gui fenster)
  if(TARGET turnier_testflags)
    list(APPEND stufen test)
  endif()
  foreach(stufe IN LISTS stufen)
    add_library(turnier_pch_${stufe} STATIC ${leer})
    string(TOUPPER ${stufe} STUFE)
    target_precompile_headers(turnier_pch_${stufe} PRIVATE ${TURNIER_PCH_${STUFE}})
  endforeach()
  target_link_libraries(turnier_pch_kern PRIVATE turnier_flags Qt6::Core)
  target_link_libraries(turnier_pch_gui PRIVATE turnier_flags Qt6::Gui)
  target_link_libraries(turnier_pch_fenster PRIVATE turnier_flags Qt6::Widgets)
  if(TARGET turnier_testflags)
    target_link_libraries(turnier_pch_test PRIVATE turnier_flags turnier_testflags Qt6::Widgets GTest::gtest)
  endif()

  _turnier_ziele(${CMAKE_SOURCE_DIR} ziele)
  foreach(z IN LISTS ziele)
    get_target_property(art ${z} TYPE)
    # The test script plugin is the one module: nothing to share.
    if(z MATCHES "^turnier_pch_" OR NOT art MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _turnier_gelinkt(${z} gelinkt)
    # Qt makes every object position-independent; a target without Qt
    # (nothing to gain either) could not use a donor's header.
    if(NOT turnier_flags IN_LIST gelinkt OR NOT Qt6::Core IN_LIST gelinkt)
      continue()
    elseif(turnier_testflags IN_LIST gelinkt)
      set(spender turnier_pch_test)
    elseif(Qt6::Widgets IN_LIST gelinkt)
      set(spender turnier_pch_fenster)
    elseif(Qt6::Gui IN_LIST gelinkt)
      set(spender turnier_pch_gui)
    else()
      set(spender turnier_pch_kern)
    endif()
    target_precompile_headers(${z} REUSE_FROM ${spender})
  endforeach()
endfunction()
