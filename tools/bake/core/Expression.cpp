/*
 * Evaluates the expressions inside a drawing's braces. interpolate cuts out each braced part and
 * hands it to evaluate, where a recursive descent Parser computes the value while it reads,
 * without building a tree. Values travel as text between the steps; toNumber and toText convert
 * them wherever arithmetic is needed. Faults are thrown as runtime_error, and evaluate adds the
 * expression to the message.
 */
#include "bake/core/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

std::string mix(std::string_view from, std::string_view to, double share) {
    const auto a = toColor(from), b = toColor(to);
    const auto channel = [&](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * share)); };
    return toText(engine::Color{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)});
}

/// The same scattered number from 0 to 1 for the same seed, on every machine.
double noise(double seed) {
    // Seeds are told apart to a thousandth, so 1.0001 and 1 give the same number. Unsigned
    // arithmetic wraps alike everywhere.
    auto bits = static_cast<std::uint32_t>(std::llround(seed * 1000)) + 0x9e3779b9U;
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 16)) * 0x45d9f3bU;
    // The upper 24 bits divided by 2 to the 24th: the result can be 0 but stays just below 1.
    return (bits >> 8) / 16777216.0;
}

/// What dark() mixes in: a plum, since black would muddy the warm colours.
constexpr auto shade = "#3a1d3d";

// The arguments arrive already evaluated. Each function fetches those it needs by index, so a
// missing one throws and surplus ones are ignored. Angles are in degrees.
std::string callFunction(std::string_view name, const Arguments& arguments) {
    const auto text = [&](std::size_t i) -> const std::string& {
        if (i >= arguments.size()) throw std::runtime_error(fmt::format("{} needs more arguments", name));
        return arguments[i];
    };
    const auto number = [&](std::size_t i) { return toNumber(text(i)); };
    constexpr double degree = std::numbers::pi / 180;

    if (name == "sin") return toText(std::sin(number(0) * degree));
    if (name == "cos") return toText(std::cos(number(0) * degree));
    if (name == "min") return toText(std::min(number(0), number(1)));
    if (name == "max") return toText(std::max(number(0), number(1)));
    if (name == "floor") return toText(std::floor(number(0)));
    if (name == "noise") return toText(noise(number(0)));
    if (name == "pad") return fmt::format("{:02}", std::lround(number(0)));
    if (name == "mix") return mix(text(0), text(1), number(2));
    if (name == "light") return mix(text(0), "#ffffff", number(1));
    if (name == "dark") return mix(text(0), shade, number(1));
    // The index counts from 0 and wraps round: pick(4, 'a', 'b', 'c') takes argument 1 + 4 % 3 =
    // 2, which is b. With no choices, max avoids a remainder by zero and text(1) reports the
    // missing argument.
    if (name == "pick") return text(1 + std::lround(number(0)) % std::max<std::size_t>(1, arguments.size() - 1));
    throw std::runtime_error(fmt::format("there is no function '{}'", name));
}

std::string applyOperator(std::string_view symbol, const std::string& left, const std::string& right) {
    // These four come before toNumber because they must also work on words. Equality compares
    // spelling: a variable holding "1.0" differs from 1. Truth values become "1" or "0".
    if (symbol == "or") return toText(isTrue(left) || isTrue(right));
    if (symbol == "and") return toText(isTrue(left) && isTrue(right));
    if (symbol == "==") return toText(left == right);
    if (symbol == "!=") return toText(left != right);
    const double a = toNumber(left), b = toNumber(right);
    if (symbol == ">=") return toText(a >= b);
    if (symbol == ">") return toText(a > b);
    if (symbol == "+") return toText(a + b);
    if (symbol == "-") return toText(a - b);
    if (symbol == "*") return toText(a * b);
    // Only "/" and "%" get this far. The remainder takes the sign of the left side: -7 % 3 is -1.
    return toText(symbol == "/" ? a / b : std::fmod(a, b));
}

// Holds the unread part of the expression in rest_, which each method shortens as it consumes
// text. The variables are held by reference and must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    std::string whole() {
        auto value = choice();
        skipBlanks();
        if (!rest_.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", rest_));
        return value;
    }

private:
    // Both branches are evaluated as they are read, so an unset variable in the branch not taken
    // still throws. The recursion lets choices be chained after the colon.
    std::string choice() {
        auto condition = binary(0);
        if (!accept("?")) return condition;
        auto yes = choice();
        expect(":");
        auto no = choice();
        return isTrue(condition) ? yes : no;
    }

    // Levels run from loosest to tightest, and each takes its operands from the next, so 2 + 3 * 4
    // is 14. The loop groups from the left: 10 - 4 - 3 is 3. ">=" must stand before ">", which
    // would otherwise match first and leave the "=" behind.
    std::string binary(std::size_t level) {
        // There is no "<", which XML would want escaped.
        static const std::array<std::vector<std::string_view>, 5> levels{
            {{"or"}, {"and"}, {"==", "!=", ">=", ">"}, {"+", "-"}, {"*", "/", "%"}}};
        if (level == levels.size()) return operand();
        auto value = binary(level + 1);
        for (;;) {
            const auto symbol = std::ranges::find_if(levels[level], [this](auto each) { return accept(each); });
            if (symbol == levels[level].end()) return value;
            value = applyOperator(*symbol, value, binary(level + 1));
        }
    }

    std::string operand() {
        // Signs bind tighter than any binary operator, so !a == b compares the negated a.
        if (accept("-")) return toText(-toNumber(operand()));
        if (accept("!")) return toText(!isTrue(operand()));
        if (accept("(")) return closedBy(")", choice());
        // Blanks after the opening quote are kept, since takeWhile doesn't skip them. The text
        // can't contain a quote itself.
        if (accept("'")) return closedBy("'", std::string(takeWhile([](int c) { return c != '\''; })));

        const auto word = takeWhile([](int c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) throw std::runtime_error("a value is missing");
        // A word that doesn't start with a letter must be a number, and is respelled: 1.50 becomes
        // 1.5, and 2w throws.
        if (!std::isalpha(word[0])) return toText(toNumber(word));
        if (accept("(")) {
            // At least one argument is required, as choice throws on an empty pair of brackets.
            Arguments arguments{choice()};
            while (accept(",")) arguments.push_back(choice());
            return closedBy(")", callFunction(word, arguments));
        }
        const auto variable = variables_.find(word);
        if (variable == variables_.end()) throw std::runtime_error(fmt::format("'{}' is not set", word));
        return variable->second;
    }

    // The caller's argument is parsed before this body runs, so the token is looked for after the
    // value.
    std::string closedBy(std::string_view token, std::string value) {
        expect(token);
        return value;
    }

    std::string_view takeWhile(bool (*belongs)(int)) {
        std::size_t length = 0;
        while (length < rest_.size() && belongs(static_cast<unsigned char>(rest_[length]))) ++length;
        const auto taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    void skipBlanks() {
        takeWhile([](int c) { return std::isspace(c) != 0; });
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw std::runtime_error(fmt::format("a {} is missing", token));
    }

    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

engine::Color toColor(std::string_view text) {
    unsigned rgb = 0;
    // The end check catches a stray letter: in "#12g456" reading stops at the g. The casts below
    // keep the low byte of each shift, so #3a1d3d splits into 3a, 1d and 3d.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end())
        throw std::runtime_error(fmt::format("'{}' is not a colour of the form #rrggbb", text));
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::string evaluate(std::string_view expression, const Variables& variables) {
    try {
        return Parser(expression, variables).whole();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("in {{{}}}: {}", expression, error.what()));
    }
}

// The first closing brace ends an expression, even inside quotes. Values are appended without
// being scanned again, so braces within them stay as they are.
std::string interpolate(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error(fmt::format("a brace is left open in '{}'", text));
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), variables));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// The whole text must be the number: "12px", "" and " 5" all throw. from_chars also accepts "inf"
// and "nan", which the isfinite check turns away.
double toNumber(std::string_view value) {
    double number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc() || end != value.end() || !std::isfinite(number))
        throw std::runtime_error(fmt::format("'{}' is not a number", value));
    return number;
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0";
}

std::string toText(engine::Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

// Six decimals hide binary rounding, so 0.1 + 0.2 gives "0.3" and equals 0.3 as text. Zero must
// come out as exactly "0", because isTrue would take "-0" for true.
std::string toText(double number) {
    // Adding zero turns -0 into 0.
    return fmt::format("{:.12g}", std::round(number * 1e6) / 1e6 + 0.0);
}

} // namespace bake
