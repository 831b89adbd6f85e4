/*
 * Turns a route text into the route's segments in one left-to-right pass. Parse clears the old
 * segments and hands the text to a RouteScanner, whose Scan loops over ReadStep; ReadStep takes a
 * name and passes an opening delimiter on to ReadIndex or ReadCondition. They share the position
 * pos_, which each reader on success leaves where the next step starts. The first error ends the
 * scan and its message becomes the failure of Parse; steps read before it stay in the route.
 */
#include "viewsunits/route.h"

#include "viewsunits/routefailure.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// RouteFailure takes these as format strings without arguments, so a % in one would be read as a
// placeholder.
constexpr wchar_t kStepStartsWithDelimiter[] = L"Syntax error in route, started with a dot, or bracket!";
constexpr wchar_t kInvalidIndex[] = L"Invalid index specified";
constexpr wchar_t kSyntaxError[] = L"Syntax error in route";
constexpr wchar_t kMissingLeftHandSide[] = L"Conditional route is missing left hand side";
constexpr wchar_t kMissingEquals[] = L"Conditional route is missing equality operator";

constexpr bool EndsName(wchar_t c) { return c == L'(' || c == L'.' || c == L'['; }
constexpr bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Reads the steps of a route text left to right. Every read checks the end of
// the text first: route texts come from files and automation clients.
class RouteScanner {
public:
    explicit RouteScanner(std::wstring_view text) : text_(text) {}

    // Null when the whole text was read, else the message of the first error.
    const wchar_t* Scan(CRoute& route)
    {
        while (pos_ < text_.size() && text_[pos_] == L' ') ++pos_;
        while (pos_ < text_.size()) {
            CRouteSegment segment;
            if (const wchar_t* error = ReadStep(segment)) return error;
            route.InsertSegmentAt(route.GetCount()) = std::move(segment);
        }
        return nullptr;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool At(wchar_t c) const { return !AtEnd() && text_[pos_] == c; }
    void SkipBlanks()
    {
        while (At(L' ')) ++pos_;
    }

    const wchar_t* ReadStep(CRouteSegment& segment)
    {
        const std::size_t start = pos_;
        while (!AtEnd() && !EndsName(text_[pos_])) ++pos_;
        if (pos_ == start) return kStepStartsWithDelimiter;
        segment.name = OwnedString(text_.substr(start, pos_ - start));
        if (AtEnd()) return nullptr;
        // A dot may end the text: "A." gives one step, while "A..B" fails at the second dot.
        if (At(L'.')) {
            ++pos_;
            return nullptr;
        }
        if (At(L'(')) return ReadIndex(segment);
        // A '[' that ends the text closes the step without a condition; the
        // next step then starts at the '[' and fails there.
        if (pos_ + 1 == text_.size()) return nullptr;
        return ReadCondition(segment);
    }

    const wchar_t* ReadIndex(CRouteSegment& segment)
    {
        ++pos_;
        SkipBlanks();
        std::wstring index;
        while (!AtEnd()) {
            const wchar_t c = text_[pos_];
            if (IsDigit(c)) {
                index += c;
                ++pos_;
            } else if (c == L'*') {
                // "1*" fails here, while "*1" leaves the loop at the star and fails at the missing
                // ')'.
                if (!index.empty()) return kInvalidIndex;
                index += c;
                ++pos_;
                break;
            } else {
                break;
            }
        }
        SkipBlanks();
        if (!At(L')')) return kSyntaxError;
        ++pos_;
        if (At(L'.')) {
            ++pos_;
        } else if (!AtEnd()) {
            return kSyntaxError;
        }
        segment.index = OwnedString(std::wstring_view(index));
        return nullptr;
    }

    const wchar_t* ReadCondition(CRouteSegment& segment)
    {
        const std::size_t start = pos_ + 1;
        // ReadStep has returned when '[' is the last character, so start lies inside the text.
        if (text_[start] == L'=') return kMissingLeftHandSide;
        const std::size_t close = text_.find(L']', start);
        if (close == std::wstring_view::npos) return kSyntaxError;
        const std::wstring_view condition = text_.substr(start, close - start);
        // The last '=' splits, and rhs keeps it: "A=B=C" gives lhs "A=B" and rhs "=C".
        const std::size_t equals = condition.rfind(L'=');
        if (equals == std::wstring_view::npos) return kMissingEquals;
        segment.lhs = OwnedString(condition.substr(0, equals));
        segment.rhs = OwnedString(condition.substr(equals));
        pos_ = close + 1;
        // Unlike after ')', the dot is optional: "A[K=1]B" reads as the steps A and B.
        if (At(L'.')) ++pos_;
        return nullptr;
    }

    std::wstring_view text_;
    std::size_t pos_ = 0;
};

} // namespace

HRESULT CRoute::Parse(const wchar_t* text)
{
    segments_.RemoveAll();
    // A null text gives an empty route; a wstring_view must not be built from null.
    if (text == nullptr) return S_OK;
    const wchar_t* error = RouteScanner(text).Scan(*this);
    return error != nullptr ? RouteFailure(error) : S_OK;
}
