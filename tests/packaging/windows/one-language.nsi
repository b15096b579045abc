; What check-installer-texts refuses: a detail line written in the script, a
; language string without its Chinese text, and one whose Chinese is English;
; a version key for no language, one in English only, one whose Chinese is English.
LangString Shown ${LANG_ENGLISH} "Shown"
LangString Shown ${LANG_SIMPCHINESE} "Shown"
LangString OnlyEnglish ${LANG_ENGLISH} "Only English"
Section "$(Shown)"
  DetailPrint "Added $INSTDIR to PATH"
SectionEnd
VIAddVersionKey /LANG=0 "ProductName" "Korvale"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Korvale"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Setup"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Setup"
