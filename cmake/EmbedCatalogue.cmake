# cmake -DMO=file.mo -DOUT=file.cpp -P EmbedCatalogue.cmake: the compiled
# catalogue as the bytes of a C++ array, which base/ChineseCatalogue.cpp reads
# in place.
file(READ ${MO} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUT}.new
"// Generated from the compiled catalogue by cmake/EmbedCatalogue.cmake.\n"
"#include <cstddef>\n"
"extern const unsigned char kChineseCatalogue[];\n"
"extern const std::size_t kChineseCatalogueSize;\n"
"const unsigned char kChineseCatalogue[] = {\n  ${bytes}\n};\n"
"const std::size_t kChineseCatalogueSize = ${size};\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
