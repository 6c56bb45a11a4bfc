#pragma once
// The build settings asset, read from the built-in resource "BuildInfoSettings".
#include <memory>
#include <string>

class BuildInfoSettings {
public:
    // The cached asset. A missing or unreadable resource logs one error and serves the
    // default values instead.
    static BuildInfoSettings* Instance();
    // Drops the cached asset (the engine unloaded it); the next Instance() reads it again.
    static void Unload();

    // Read and written on the cached asset, whichever object they are called on.
    const std::string& PackageName() const { return Instance()->packageName; }
    void SetPackageName(std::string v) { Instance()->packageName = std::move(v); }
    const std::string& IOSAppID() const { return Instance()->iOSAppID; }
    void SetIOSAppID(std::string v) { Instance()->iOSAppID = std::move(v); }
    const std::string& BuildName() const { return Instance()->buildName; }
    void SetBuildName(std::string v) { Instance()->buildName = std::move(v); }
    const std::string& BuildVersion() const { return Instance()->buildVersion; }
    void SetBuildVersion(std::string v) { Instance()->buildVersion = std::move(v); }
    int BundleVersion() const { return Instance()->bundleVersion; }
    void SetBundleVersion(int v) { Instance()->bundleVersion = v; }
    const std::string& KeystoreName() const { return Instance()->keystoreName; }
    void SetKeystoreName(std::string v) { Instance()->keystoreName = std::move(v); }
    const std::string& KeystorePass() const { return Instance()->keystorePass; }
    void SetKeystorePass(std::string v) { Instance()->keystorePass = std::move(v); }
    const std::string& KeyaliasName() const { return Instance()->keyaliasName; }
    void SetKeyaliasName(std::string v) { Instance()->keyaliasName = std::move(v); }
    const std::string& KeyaliasPass() const { return Instance()->keyaliasPass; }
    void SetKeyaliasPass(std::string v) { Instance()->keyaliasPass = std::move(v); }
    bool IsAmazonBuild() const { return Instance()->isAmazonBuild; }
    void SetIsAmazonBuild(bool v) { Instance()->isAmazonBuild = v; }
    bool IsAmazonSandBox() const { return Instance()->isAmazonSandBox; }
    void SetIsAmazonSandBox(bool v) { Instance()->isAmazonSandBox = v; }
    bool IsMonoBackend() const { return Instance()->isMonoBackend; }
    void SetIsMonoBackend(bool v) { Instance()->isMonoBackend = v; }
    bool IsDevBuild() const { return Instance()->isDevBuild; }
    void SetIsDevBuild(bool v) { Instance()->isDevBuild = v; }
    bool IsTestServer() const { return Instance()->isTestServer; }
    void SetIsTestServer(bool v) { Instance()->isTestServer = v; }
    bool IsBuildApkPerCpuArchitecture() const { return Instance()->isBuildApkPerCpuArchitecture; }
    void SetIsBuildApkPerCpuArchitecture(bool v) { Instance()->isBuildApkPerCpuArchitecture = v; }
    // Read from this object, written to the cached asset.
    bool IsTestAdsMode() const { return _isTestAdsMode; }
    void SetIsTestAdsMode(bool v) { Instance()->_isTestAdsMode = v; }
    // Read-only, from this object.
    const std::string& AOSAdSDKKey() const { return _aosAdSDKKey; }
    const std::string& AOSBannerAdID() const { return _aosBannerAdID; }
    const std::string& AOSInterstitialAdID() const { return _aosInterstitialAdID; }
    const std::string& AOSRewardAdID() const { return _aosRewardAdID; }
    const std::string& IOSAdSDKKey() const { return _iOSAdSDKKey; }
    const std::string& IOSBannerAdID() const { return _iOSBannerAdID; }
    const std::string& IOSInterstitialAdID() const { return _iOSInterstitialAdID; }
    const std::string& IOSRewardAdID() const { return _iOSRewardAdID; }
    const std::string& AmazonAdSDKKey() const { return _amazonAdSDKKey; }
    const std::string& AmazonBannerAdID() const { return _amazonBannerAdID; }
    const std::string& AmazonInterstitialAdID() const { return _amazonInterstitialAdID; }
    const std::string& AmazonRewardAdID() const { return _amazonRewardAdID; }
    const std::string& AOSDevDefines() const { return _aosDevDefines; }
    const std::string& AOSReleaseDefines() const { return _aosReleaseDefines; }
    const std::string& IOSDevDefines() const { return _iosDevDefines; }
    const std::string& IOSReleaseDefines() const { return _iosReleaseDefines; }
    const std::string& AmazonDevDefines() const { return _amazonDevDefines; }
    const std::string& AmazonReleaseDefines() const { return _amazonReleaseDefines; }
    const std::string& TestServerDefines() const { return _testServerDefines; }
    // The pass phrase of the enciphered table files (a setting, so stored files still read).
    const std::string& TableCipherKey() const { return Instance()->tableCipherKey; }

    // The build tooling's reset: the defaults, but bundle version 0 and the iOS id kept.
    void Reset();
    // Writing the settings to a file is the build tooling's and does nothing here.
    void Save() {}

    std::string packageName = "INPUT_YOUR_PACKAGE_NAME";
    std::string iOSAppID = "INPUT_YOUR_IOS_APPID";
    std::string buildName = "INPUT_YOUR_FILE_NAME";
    std::string buildVersion = "1.0.0";
    int bundleVersion = 1000;
    std::string keystoreName = "FIX_ME.keystore";
    // Signing credentials of the build tooling: never shipped filled, never read by the game.
    std::string keystorePass;
    std::string keyaliasName;
    std::string keyaliasPass;
    bool isMonoBackend = true;
    bool isAmazonBuild = false;
    bool isAmazonSandBox = false;
    bool isDevBuild = true;
    bool isTestServer = true;
    bool isBuildApkPerCpuArchitecture = false;
    bool _isTestAdsMode = true;
    std::string _aosAdSDKKey, _aosBannerAdID, _aosInterstitialAdID, _aosRewardAdID;
    std::string _iOSAdSDKKey, _iOSBannerAdID, _iOSInterstitialAdID, _iOSRewardAdID;
    std::string _amazonAdSDKKey, _amazonBannerAdID, _amazonInterstitialAdID, _amazonRewardAdID;
    std::string _aosDevDefines, _aosReleaseDefines, _iosDevDefines, _iosReleaseDefines, _amazonDevDefines,
        _amazonReleaseDefines, _testServerDefines;
    std::string tableCipherKey = "Qm#4vLr9Xt!2wZb8Nd%6yKe3Hs7Fg5Jc";

private:
    static std::unique_ptr<BuildInfoSettings>& Cached();
};
