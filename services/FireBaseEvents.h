#pragma once
// The coin-flow events of the app-analytics SDK. Each sender logs its own event with the amount,
// then the coin flow, then the SDK's standard spend or earn event in coins. Nothing in the game
// calls them. Like every analytics event, they stay unsent while the age gate marks a child.
#include <string>

#include "frame/MonoSingleton.h"

class FireBaseEvents : public MonoSingleton<FireBaseEvents> {
public:
    void FireBase_Coin_Flow(int value, const std::string& type, const std::string& where);
    void FireBase_Spend_virtual_Currency(int value, const std::string& name);
    void FireBase_Earn_virtual_Currency(int value, const std::string& name);

    void FireBase_Coin_Consumed_Itme(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Consumed_Continue(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Consumed_BonusBox(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Consumed_Booster(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Consumed_Spin(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Earn_Ad_Double(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Earn_Spin(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Earn_Purchase(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Earn_FreeCoin(int value, const std::string& flow_type, const std::string& flow_where);
    void FireBase_Coin_Earn_BonusBox(int value, const std::string& flow_type, const std::string& flow_where);

private:
    void Consumed(const char* eventName, int value, const std::string& flow_type, const std::string& flow_where);
    void Earned(const char* eventName, int value, const std::string& flow_type, const std::string& flow_where);
    void Send(const char* eventName, int value);
};
