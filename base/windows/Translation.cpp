// The batch tool's texts on Windows: the Chinese catalogue, compiled from
// po/zh_CN.po at build time and built into the program, read in place by
// MessageCatalogue when the user's UI language is Simplified Chinese.

#include "base/Translation.h"

#include "base/ChineseCatalogue.h"

#include <windows.h>

namespace {

// Set once by ChooseLanguage, before any thread starts; only read after.
const MessageCatalogue* chosen = nullptr;

bool UsesSimplifiedChinese(LANGID language) {
  if (PRIMARYLANGID(language) != LANG_CHINESE) return false;
  const WORD sub = SUBLANGID(language);
  return sub == SUBLANG_CHINESE_SIMPLIFIED || sub == SUBLANG_CHINESE_SINGAPORE;
}

}  // namespace

namespace os {

void ChooseLanguage() {
  if (!UsesSimplifiedChinese(GetUserDefaultUILanguage())) return;
  chosen = &BuiltInChineseCatalogue();
}

}  // namespace os

const char* Translated(const char* english) {
  const char* translation = chosen != nullptr ? chosen->Find(english) : nullptr;
  return translation != nullptr ? translation : english;
}
