/*
 * Small helpers for the screens, most of them thin calls into the runtime. The setting look-up
 * answers registry-style keys in two steps: an extension gives a class name, and that class name
 * with the command suffix gives the opener's path.
 */
#include "platform/forms/wendle_lib.h"

#include <utility>

#include "platform/dialogs/msgbox.h"
#include "platform/forms/form.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/process.h"
#include "platform/runtime/vb.h"

namespace vb {

namespace {

constexpr const char* kClassPrefix = "TarvoOpener";
constexpr const char* kCommandSuffix = "\\shell\\open\\command";

bool EndsWith(const vb::String& s, const vb::String& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void CenterForm(vb::Form& form) { form.CenterForm(); }

void Ebel() { vb::Beep(); }

vb::String NoSpc(const vb::String& text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return text.substr(0, n);
}

vb::String PrivateGetSetting(const vb::String& root, const vb::String& key, const vb::String& valueName,
                             const vb::String& defaultText) {
  // Just the unnamed value of a key under the classes root is answered.
  if (root != kClassesRoot || !valueName.empty()) return defaultText;
  if (!key.empty() && key[0] == '.' && key.find('\\') == vb::String::npos) {
    // An extension: its class, named after the extension, when something opens it.
    if (vb::DefaultOpenerPath(vb::LCase(key)).empty()) return defaultText;
    // The dot stays in the name: .PDF gives TarvoOpener.pdf.
    return kClassPrefix + vb::LCase(key);
  }
  const vb::String prefix = vb::String(kClassPrefix) + ".";
  if (EndsWith(key, kCommandSuffix) && key.compare(0, prefix.size(), prefix) == 0) {
    // The prefix is 12 characters with its dot, and starting at 11 keeps that dot:
    // TarvoOpener.pdf\shell\open\command yields .pdf.
    const vb::String ext = key.substr(prefix.size() - 1, key.size() - std::char_traits<char>::length(kCommandSuffix) -
                                                             (prefix.size() - 1));
    const vb::String opener = vb::DefaultOpenerPath(ext);
    return opener.empty() ? defaultText : opener;
  }
  return defaultText;
}

void Swap(vb::Single& a, vb::Single& b) { std::swap(a, b); }

bool IsRunningInsideDevelopmentIde() {
  static const bool inside = [] {
    const vb::String path = NoSpc(vb::ProgramFilePath());
    if (path.empty()) return false;
    // A debugger that runs the program as its own module.
    for (const char* name : {"GDB", "LLDB"}) {
      const vb::String n(name);
      const vb::String tail = vb::UCase(vb::Right(path, static_cast<vb::Long>(n.size())));
      // The whole file name must match: /usr/bin/gdb does, /usr/bin/mygdb does not. A path shorter
      // than the name fails the first comparison, so the index never underflows.
      if (tail == n && (path.size() == n.size() || path[path.size() - n.size() - 1] == '/')) return true;
    }
    return false;
  }();
  return inside;
}

}  // namespace vb
