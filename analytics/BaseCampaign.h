#pragma once
// BaseCampaign: one request to the campaign engine for a decision point: the point's name, its
// flavour and the request parameters; after an answer, the response parameters. Derived campaigns
// read their answer in OnResponseReceived. Shared between the requester and the engine's callback.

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

    // Whether an answer arrived, and its parameters (an empty object before).
    bool HasResponse() const { return _hasResponse; }
    const json::Tree& ResponseParameters() const { return _responseParameters; }

    // Run by the engine with the answer's parameters before the requester's callback.
    virtual void OnResponseReceived(const json::Tree& parameters) {
        _hasResponse = true;
        _responseParameters = parameters.is_object() ? parameters : json::Tree::object();
    }

private:
    std::string _decisionPoint;
    std::string _flavour;
    std::optional<json::Tree> _parameters;
    bool _hasResponse = false;
    json::Tree _responseParameters = json::Tree::object();
};

} // namespace analytics
