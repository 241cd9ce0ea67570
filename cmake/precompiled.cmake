# Precompiled headers, for the sources clang compiles: the test programs
# (tests/CMakeLists.txt) and every target of a build configured with clang,
# such as the sanitizer builds of scripts/test.
#
# Parsing the Qt and standard headers is most of the compile time of a source
# here; a test's source reads some 150,000 lines of them. The targets of a
# group parse them once, in an owner target, and reuse that parse. Measured
# on the build machines (8 virtual cores, 6 compiles at a time), a test's
# compile went from 4.7 to 1.4 CPU-seconds with clang.
#
# Not with GCC: its precompiled header is a memory image of 100 MB that every
# compile maps and writes to, and with several compiles at a time the page
# faults cost more system time than the parse saves user time (80 against
# 68 CPU-seconds for 24 of the console's sources). Clang reads from its file
# only the declarations a source uses.
#
# Clang takes a header precompiled with other macros as long as none is
# defined differently, but not with another optimisation level or sanitizer.
# So an owner is built with the options of its group. The groups: libraries
# without widgets, libraries and programs with widgets, and the same two for
# the test programs, whose QtTest looks at QT_WIDGETS_LIB (QTEST_MAIN makes a
# QApplication only with it) and whose options are their own.
#
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, e.g. to check
# that every source includes what it uses.

include(${CMAKE_CURRENT_LIST_DIR}/layering.cmake)

# Headers most sources include, directly or through others; clang loads only
# what a source uses, so a header few use costs the others little.
set(_lumarion_pch_core
    <algorithm> <functional> <memory> <vector>
    <QByteArray> <QCoreApplication> <QDataStream> <QDateTime> <QDebug> <QDir>
    <QElapsedTimer> <QEvent> <QEventLoop> <QFile> <QFileInfo> <QHash> <QIODevice>
    <QLine> <QList> <QLocale> <QMap> <QMargins> <QMetaType> <QModelIndex>
    <QMutex> <QObject> <QPair> <QPoint> <QPointer> <QRect> <QRegExp>
    <QRegularExpression> <QScopedPointer> <QSet> <QSettings> <QSharedData>
    <QSize> <QString> <QStringList> <QTimer> <QUrl> <QVarLengthArray> <QVariant>
    <QVector>
    <QBrush> <QColor> <QCursor> <QFont> <QFontMetrics> <QIcon> <QImage>
    <QKeyEvent> <QKeySequence> <QMouseEvent> <QPainter> <QPalette> <QPen>
    <QPixmap> <QPolygon> <QRegion> <QTextOption> <QTransform> <QValidator>)
set(_lumarion_pch_widgets
    <QAbstractItemView> <QAbstractScrollArea> <QAbstractSpinBox> <QApplication>
    <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGraphicsItem>
    <QGraphicsScene> <QGraphicsView> <QGridLayout> <QGroupBox> <QHeaderView>
    <QLabel> <QLineEdit> <QMenu> <QPushButton> <QSlider> <QSpinBox> <QStyle>
    <QStyleOption> <QTabBar> <QTabWidget> <QTableWidget> <QTreeWidget> <QWidget>)
set(_lumarion_pch_test
    <QtTest> <QSignalSpy> <QSqlDatabase> <QSqlQuery> <QSqlRecord> <QTcpSocket>)

# lumarion_precompile(target [TEST] [LAUNCHER command...] [OPTIONS option...])
# Lets `target` reuse the precompiled headers of its group; call it once the
# target's libraries are linked. A test program or test library passes TEST,
# with the compiler launcher and compile options all tests share.
function(lumarion_precompile target)
    cmake_parse_arguments(ARG "TEST" "" "LAUNCHER;OPTIONS" ${ARGN})
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS OR LUMARION_BUILD_FUZZ)
        # The fuzz build instruments one library alone.
        return()
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT (ARG_TEST AND ARG_LAUNCHER))
        return()
    endif()
    _lumarion_link_closure(${target} _closure)
    if(NOT Qt5::Gui IN_LIST _closure)
        return()
    endif()
    set(_headers ${_lumarion_pch_core})
    set(_libs Qt5::Core Qt5::Gui)
    set(_owner lm_pch)
    if(ARG_TEST)
        # Every test links these through its support library; qtest.h brings
        # its network helpers with QT_NETWORK_LIB.
        if(NOT Qt5::Test IN_LIST _closure OR NOT Qt5::Network IN_LIST _closure
           OR NOT Qt5::Sql IN_LIST _closure)
            return()
        endif()
        list(APPEND _headers ${_lumarion_pch_test})
        list(APPEND _libs Qt5::Network Qt5::Sql Qt5::Test)
        string(APPEND _owner _test)
    elseif(Qt5::Test IN_LIST _closure)
        message(FATAL_ERROR "${target} links Qt5::Test but is not marked TEST")
    endif()
    if(Qt5::Widgets IN_LIST _closure)
        list(APPEND _headers ${_lumarion_pch_widgets})
        list(APPEND _libs Qt5::Widgets)
        string(APPEND _owner _widgets)
    else()
        string(APPEND _owner _core)
    endif()
    if(NOT TARGET ${_owner})
        # A source, since CMake wants one.
        set(_source ${CMAKE_BINARY_DIR}/CMakeFiles/${_owner}.cpp)
        if(NOT EXISTS ${_source})
            file(WRITE ${_source} "// Owner of a precompiled header; see cmake/precompiled.cmake.\n")
        endif()
        add_library(${_owner} OBJECT ${_source})
        target_link_libraries(${_owner} PRIVATE ${_libs})
        set_target_properties(${_owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        if(ARG_LAUNCHER)
            set_target_properties(${_owner} PROPERTIES CXX_COMPILER_LAUNCHER "${ARG_LAUNCHER}")
        endif()
        target_compile_options(${_owner} PRIVATE ${ARG_OPTIONS})
        target_precompile_headers(${_owner} PRIVATE ${_headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${_owner})
endfunction()
