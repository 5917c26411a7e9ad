/*
 * Binds a particle system to its transform and prepares it to emit only when code asks.
 */
#include "lib/ParticleBrain.h"

namespace vyr {

ParticleBrain::ParticleBrain(engine::ParticleSystem& sys) : system(sys), transform(&sys.transform()) {}

void ParticleBrain::SetupForBursting() {
    main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main().playOnAwake = false;
    system->Stop();
}

} // namespace vyr
