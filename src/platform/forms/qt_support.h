#pragma once
// Conversions between the screens' values and Qt's, for the platform code only (forms, grid, printer,
// dialogs). Screens never include this.
#include <QColor>
#include <QFont>
#include <QString>

#include "platform/forms/colors.h"
#include "platform/runtime/vb_types.h"

namespace vb {

inline QString Q(const String& s) { return QString::fromStdString(s); }
inline String S(const QString& s) { return s.toStdString(); }
// A caption or text whose CR LF line ends become the line breaks Qt shows.
inline QString QLines(const String& s) { return Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A &HBBGGRR colour, or a system colour (&H800000nn) resolved through the application palette.
QColor ToQColor(Long color);
Long FromQColor(const QColor& color);

// A font by its Windows name and point size; sizes are set in pixels at 96 dots per inch so that text
// measures the same at 15 twips per pixel whatever the screen reports.
QFont MakeFont(const String& windowsName, double points, bool bold = false, bool italic = false,
               bool underline = false, bool strike = false);

inline int TwipsToPixels(double twips) { return static_cast<int>(twips >= 0 ? twips / 15.0 + 0.5 : twips / 15.0 - 0.5); }
inline double PixelsToTwips(double px) { return px * 15.0; }

}  // namespace vb
