#include "CShooterLayer.h"

#include "ShooterNames.h"

CShooterLayer* FindShooterLayer(engine::Node* parent, const char* name) {
    if (!parent || !name) return nullptr;
    return parent->getChildByName<CShooterLayer>(name);
}

const char* ShooterLayerName(int mode) {
    switch (mode) {
        case 0:
            return g_pAALayerName;
        case 1:
            return g_pBBLayerName;
        case 2:
            return g_pDDLayerName;
        case 3:
            return g_pFFLayerName;
        default:
            return nullptr;
    }
}
