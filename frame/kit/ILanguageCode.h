#pragma once
// The device's language and country codes.
#include <string>

namespace Pellora {

class ILanguageCode {
public:
    virtual ~ILanguageCode() = default;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetLanguageAndCountryCode() const = 0;
};

// The codes from the current locale (LC_ALL, LC_MESSAGES, then LANG): "pt_BR.UTF-8" gives "pt",
// "BR" and "pt-BR". A locale with no language ("C", "POSIX", none) is the invariant culture:
// "iv", "IV" and "".
class DefaultLanguageCode : public ILanguageCode {
public:
    DefaultLanguageCode();
    // The codes of the given locale name.
    explicit DefaultLanguageCode(std::string locale);

    std::string GetLanguageCode() const override { return language_; }
    std::string GetCountryCode() const override { return country_; }
    std::string GetLanguageAndCountryCode() const override { return name_; }

private:
    std::string language_, country_, name_;
};

// The codes the Android plug-in gives; off Android there is none and every code is empty.
class AndroidLanguageCode : public ILanguageCode {
public:
    std::string GetLanguageCode() const override { return {}; }
    std::string GetCountryCode() const override { return {}; }
    std::string GetLanguageAndCountryCode() const override { return {}; }
};

}  // namespace Pellora
