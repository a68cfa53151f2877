#pragma once
// BaseCampaign: one request to the campaign engine for a decision point: the point's name, its
// flavour and the request parameters; after an answer, the response (its parameters, engagement and
// variant names), or the error text of a request that got none. Derived campaigns read their answer
// in OnResponseReceived. Shared between the requester and the engine's callback.

#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>
#include <utility>

namespace analytics {

class BaseCampaign {
public:
    // Parameters: a JSON object of name to value, or none.
    BaseCampaign(std::string decisionPoint, std::optional<json::Tree> parameters = std::nullopt,
                 std::string flavour = "engagement")
        : _decisionPoint(std::move(decisionPoint)), _flavour(std::move(flavour)),
          _parameters(std::move(parameters)) {}
    virtual ~BaseCampaign() = default;

    const std::string& DecisionPoint() const { return _decisionPoint; }
    const std::string& Flavour() const { return _flavour; }
    const std::optional<json::Tree>& Parameters() const { return _parameters; }

    // Whether an answer arrived, and its parts (an empty object and empty names before).
    bool HasResponse() const { return _hasResponse; }
    const json::Tree& ResponseParameters() const { return _responseParameters; }
    const std::string& EngagementName() const { return _engagementName; }
    const std::string& VariantName() const { return _variantName; }
    // The whole answer as the engine gave it (null before).
    const json::Tree& Response() const { return _response; }
    // Why the request got no answer; empty when it got one or is still waiting.
    const std::string& ErrorText() const { return _error; }
    void set_ErrorText(std::string error) { _error = std::move(error); }

    // The engine's answer {"parameters", "engagementName", "variantName"}; members of the wrong
    // kind read as absent. Runs OnResponseReceived with the parameters.
    void SetResponse(const json::Tree& response) {
        _response = response.is_object() ? response : json::Tree::object();
        _engagementName = TextOf("engagementName");
        _variantName = TextOf("variantName");
        auto parameters = _response.find("parameters");
        OnResponseReceived(parameters != _response.end() ? *parameters : json::Tree::object());
    }

    // Run by the engine with the answer's parameters before the requester's callback.
    virtual void OnResponseReceived(const json::Tree& parameters) {
        _hasResponse = true;
        _error.clear();
        _responseParameters = parameters.is_object() ? parameters : json::Tree::object();
    }

private:
    std::string TextOf(const char* key) const {
        auto it = _response.find(key);
        return it != _response.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    std::string _decisionPoint;
    std::string _flavour;
    std::optional<json::Tree> _parameters;
    bool _hasResponse = false;
    json::Tree _responseParameters = json::Tree::object();
    json::Tree _response;
    std::string _engagementName;
    std::string _variantName;
    std::string _error;
};

} // namespace analytics
