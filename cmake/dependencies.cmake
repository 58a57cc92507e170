find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network PrintSupport Sql Svg Test Widgets)
# Qt Test defines the checkout's paths, which would keep checkouts from sharing the ccache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(Qt6Keychain REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Workbooks REQUIRED IMPORTED_TARGET libzip xlsxwriter libgsf-1)
pkg_check_modules(Mdb REQUIRED IMPORTED_TARGET libmdb)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Qpdf REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(Sane REQUIRED IMPORTED_TARGET sane-backends)
