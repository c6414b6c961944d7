#include "store/code_page.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <stdexcept>
#include <system_error>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::system_error(errno, std::generic_category(),
                                    std::string("cannot convert texts from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns (size_t)-1 with errno set when it stops early.
    std::size_t Convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft)
    {
        char* inPointer = const_cast<char*>(in);
        const std::size_t result = iconv(cd_, &inPointer, &inLeft, &out, &outLeft);
        in = inPointer;
        return result;
    }

    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

// Opened on first use and kept per thread: a conversion descriptor holds no file.
Converter& Encoder()
{
    thread_local Converter converter("CP936", "UTF-8");
    return converter;
}

Converter& Decoder()
{
    thread_local Converter converter("UTF-8", "CP936");
    return converter;
}

bool IsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Why the encoder stopped at the start of rest: at a character that it has no bytes for, or at none.
std::string WhyNotEncodable(std::string_view rest)
{
    wchar_t character = 0;
    const char* in = rest.data();
    std::size_t inLeft = rest.size();
    char* out = reinterpret_cast<char*>(&character);
    std::size_t outLeft = sizeof character;
    Converter("WCHAR_T", "UTF-8").Convert(in, inLeft, out, outLeft);
    if (outLeft > 0)
        return "it is not valid UTF-8";
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return std::string("it holds the character ") + name + ", which code page 936 cannot encode";
}

}  // namespace

std::string Cp936FromUtf8(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    Converter& encoder = Encoder();
    encoder.Reset();
    // No character takes more bytes in code page 936 than in UTF-8.
    std::string result(utf8.size(), '\0');
    const char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* out = result.data();
    std::size_t outLeft = result.size();
    if (encoder.Convert(in, inLeft, out, outLeft) == static_cast<std::size_t>(-1)) {
        if (errno == EILSEQ || errno == EINVAL)
            throw std::invalid_argument(WhyNotEncodable({in, inLeft}));
        throw std::system_error(errno, std::generic_category(), "cannot convert a text to code page 936");
    }
    result.resize(result.size() - outLeft);
    return result;
}

void Utf8FromCp936(std::string_view cp936, std::string& out)
{
    if (IsAscii(cp936)) {
        out.assign(cp936);
        return;
    }
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    Converter& decoder = Decoder();
    decoder.Reset();
    // One byte of code page 936 gives at most three of UTF-8 (0x80 is the euro sign, a bad byte U+FFFD).
    out.resize(cp936.size() * 3);
    const char* in = cp936.data();
    std::size_t inLeft = cp936.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (decoder.Convert(in, inLeft, next, outLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            throw std::system_error(errno, std::generic_category(), "cannot convert a text from code page 936");
        // A bad or cut-off byte sequence: replace its first byte and go on from the next one.
        for (const char c : std::string_view(replacement, 3))
            *next++ = c;
        outLeft -= 3;
        ++in;
        --inLeft;
        decoder.Reset();
    }
    out.resize(out.size() - outLeft);
}
