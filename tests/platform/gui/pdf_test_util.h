#pragma once
// Checks of written PDF files with the tools a reader would trust: qpdf for the file's syntax
// and streams, pdftotext for the text a reader extracts, and the numbers of the pages' content.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "print_test_util.h"

namespace printtest {

inline constexpr const char* kPdfTools[] = {"qpdf", "pdftotext"};

inline bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// The document written on 1, 2 and 8 threads and once more; `differs` says which write gave
// other bytes than the first (empty when none did).
inline std::string WriteOnEveryThreadCount(const pagemodel::Document& doc, std::string& differs) {
  differs.clear();
  printer::PdfOptions options;
  options.threads = 1;
  const std::string first = printer::WritePdf(doc, options);
  for (int threads : {2, 8, 1}) {
    options.threads = threads;
    if (printer::WritePdf(doc, options) != first) differs += (differs.empty() ? "" : ", ") + std::to_string(threads);
  }
  if (!differs.empty()) differs = "other bytes on " + differs + " thread(s)";
  return first;
}

// What qpdf --check says of the file; empty when it finds nothing wrong.
inline std::string QpdfProblems(const std::filesystem::path& pdf) {
  const RunResult r = RunWithStatus("qpdf --check '" + pdf.string() + "' 2>&1");
  if (r.status == 0 && r.out.find("No syntax or stream encoding errors found") != std::string::npos) return "";
  return "qpdf --check (status " + std::to_string(r.status) + "): " + r.out.substr(0, 2000);
}

// Writes the document to `pdf` as WriteOnEveryThreadCount does and expects the same bytes every
// time and a file qpdf finds sound; the bytes.
inline std::string WriteSoundFile(const pagemodel::Document& doc, const std::filesystem::path& pdf) {
  std::string differs;
  const std::string bytes = WriteOnEveryThreadCount(doc, differs);
  EXPECT_EQ(differs, "");
  EXPECT_TRUE(WriteBytes(pdf, bytes));
  EXPECT_EQ(QpdfProblems(pdf), "");
  return bytes;
}

// The text of each page as pdftotext extracts it (of pages `first` to `last`, 1-based, when
// given).
inline std::vector<std::u32string> ExtractedPages(const std::filesystem::path& pdf, int first = 0, int last = 0) {
  const std::string range = first > 0 ? "-f " + std::to_string(first) + " -l " + std::to_string(last) + " " : "";
  const std::string text = Run("pdftotext " + range + "-enc UTF-8 '" + pdf.string() + "' - 2>/dev/null");
  std::vector<std::u32string> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(QString::fromUtf8(text.data() + start, static_cast<qsizetype>(ff - start)).toStdU32String());
  }
  return pages;
}

inline std::u32string WithoutWhiteSpace(const std::u32string& s) {
  std::u32string out;
  for (char32_t c : s) {
    if (!QChar::isSpace(c)) out += c;
  }
  return out;
}

inline std::string Utf8(const std::u32string& s) {
  return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

// "" when the texts are equal, else where they part, with a little of each from there.
inline std::string TextDifference(const std::u32string& got, const std::u32string& expected) {
  if (got == expected) return "";
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  auto around = [&](const std::u32string& s) {
    std::string out = "\"" + Utf8(s.substr(at, 12)) + "\" (";
    for (std::size_t i = at; i < std::min(s.size(), at + 4); ++i) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X ", static_cast<unsigned>(s[i]));
      out += hex;
    }
    return out + ")";
  };
  return "after " + std::to_string(at) + " of " + std::to_string(got.size()) + " and " +
         std::to_string(expected.size()) + " characters: " + around(got) + " where " + around(expected) + " was drawn";
}

// The content streams of each page, decompressed by qpdf.
inline std::vector<std::string> PageContents(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
  const std::filesystem::path qdf = dir / "contents.qdf";
  Run("qpdf --qdf --object-streams=disable '" + pdf.string() + "' '" + qdf.string() + "' 2>&1");
  std::FILE* f = std::fopen(qdf.c_str(), "rb");
  std::string all;
  if (f != nullptr) {
    std::array<char, 65536> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f)) all.append(buf.data(), n);
    std::fclose(f);
  }
  std::vector<std::string> pages;
  for (std::size_t at = 0; (at = all.find("%% Contents for page", at)) != std::string::npos;) {
    const std::size_t begin = all.find("stream\n", at);
    const std::size_t end = all.find("endstream", begin);
    if (begin == std::string::npos || end == std::string::npos) break;
    pages.push_back(all.substr(begin + 7, end - begin - 7));
    at = end;
  }
  return pages;
}

// Calls f(token, isString) for each token of a content stream: numbers, names (with their "/"),
// operators, brackets; strings (literal and hex) as one token each, comments left out.
template <class F>
void ForEachContentToken(const std::string& content, F&& f) {
  auto delimiter = [](char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
  };
  auto space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; };
  for (std::size_t i = 0; i < content.size();) {
    const char c = content[i];
    const std::size_t start = i;
    if (space(c)) {
      ++i;
    } else if (c == '(') {
      int depth = 0;
      for (; i < content.size(); ++i) {
        if (content[i] == '\\') {
          ++i;
        } else if (content[i] == '(') {
          ++depth;
        } else if (content[i] == ')' && --depth == 0) {
          break;
        }
      }
      ++i;
      f(content.substr(start, i - start), true);
    } else if (c == '<' && (i + 1 >= content.size() || content[i + 1] != '<')) {
      i = std::min(content.find('>', i), content.size() - 1) + 1;
      f(content.substr(start, i - start), true);
    } else if (c == '%') {
      while (i < content.size() && content[i] != '\n' && content[i] != '\r') ++i;
    } else if (c == '<' || c == '>') {
      i += i + 1 < content.size() && content[i + 1] == c ? 2 : 1;
      f(content.substr(start, i - start), false);
    } else if (delimiter(c) && c != '/') {
      ++i;
      f(content.substr(start, 1), false);
    } else {
      ++i;
      while (i < content.size() && !space(content[i]) && !delimiter(content[i])) ++i;
      f(content.substr(start, i - start), false);
    }
  }
}

// The largest magnitude of the numbers of a content stream (strings and names left out).
inline double LargestNumber(const std::string& content) {
  double largest = 0;
  ForEachContentToken(content, [&](const std::string& token, bool isString) {
    const char c = token[0];
    if (!isString && ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.')) {
      largest = std::max(largest, std::fabs(std::atof(token.c_str())));
    }
  });
  return largest;
}

// The fonts each page's content selects (the names its Tf operators take) that the page's
// resources do not list, as "page N: /Name" lines; empty when every one is listed.
inline std::string FontsNotInResources(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
  const QJsonObject json =
      QJsonDocument::fromJson(QByteArray::fromStdString(Run("qpdf --json=2 --json-key=pages --json-key=qpdf '" +
                                                            pdf.string() + "' 2>/dev/null")))
          .object();
  const QJsonObject objects = json["qpdf"].toArray().at(1).toObject();
  // A value, with a reference followed.
  auto resolve = [&](const QJsonValue& v) -> QJsonValue {
    if (v.isString() && v.toString().endsWith(" R")) return objects["obj:" + v.toString()].toObject()["value"];
    return v;
  };
  const QJsonArray pages = json["pages"].toArray();
  const std::vector<std::string> contents = PageContents(pdf, dir);
  if (pages.isEmpty()) return "qpdf --json gave no pages";
  if (static_cast<std::size_t>(pages.size()) != contents.size()) {
    return std::to_string(pages.size()) + " pages but " + std::to_string(contents.size()) + " contents";
  }
  std::string missing;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    // The resources are the page's own or those it inherits from the page tree.
    QJsonObject node = resolve(pages[p].toObject()["object"]).toObject();
    while (!node.contains("/Resources") && node.contains("/Parent")) node = resolve(node["/Parent"]).toObject();
    const QJsonObject fonts = resolve(resolve(node["/Resources"]).toObject()["/Font"]).toObject();
    std::vector<std::string> operands;
    ForEachContentToken(contents[static_cast<std::size_t>(p)], [&](const std::string& token, bool isString) {
      if (token == "Tf" && operands.size() >= 2) {
        const std::string& name = operands[operands.size() - 2];
        if (!fonts.contains(QString::fromStdString(name))) missing += "page " + std::to_string(p + 1) + ": " + name + "\n";
      }
      const char c = token[0];
      const bool operand = isString || c == '/' || c == '[' || c == ']' || (c >= '0' && c <= '9') || c == '-' ||
                           c == '+' || c == '.';
      if (operand) {
        operands.push_back(token);
      } else {
        operands.clear();
      }
    });
  }
  return missing;
}

}  // namespace printtest
