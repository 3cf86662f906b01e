<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419" sourcelanguage="pt_BR">
<context>
    <name>zelta::ClerkText</name>
    <message>
        <source>Um arquivo do banco de dados está danificado: nada foi gravado. Avise o responsável pela instalação: ele confere com zelta-host verificar e a restaura de uma cópia (zelta-host init --de).</source>
        <translation>Un archivo de la base de datos está dañado: no se grabó nada. Avise al responsable de la instalación: lo verifica con zelta-host verificar y la restaura de una copia (zelta-host init --de).</translation>
    </message>
    <message>
        <source>Um arquivo da instalação não é um banco de dados (foi trocado ou danificado): nada foi gravado. Avise o responsável pela instalação: ele confere com zelta-host verificar e a restaura de uma cópia (zelta-host init --de).</source>
        <translation>Un archivo de la instalación no es una base de datos (fue reemplazado o dañado): no se grabó nada. Avise al responsable de la instalación: lo verifica con zelta-host verificar y la restaura de una copia (zelta-host init --de).</translation>
    </message>
    <message>
        <source>O banco de dados só pode ser lido por este usuário (ou o disco está protegido contra gravação): nada foi gravado. Peça ao responsável pela instalação permissão para gravar nos arquivos dela.</source>
        <translation>Este usuario solo puede leer la base de datos (o el disco está protegido contra escritura): no se grabó nada. Pida al responsable de la instalación permiso para grabar en sus archivos.</translation>
    </message>
    <message>
        <source>O banco de dados só pode ser lido nesta sessão: nada foi gravado. Peça ao responsável pela instalação permissão para gravar.</source>
        <translation>En esta sesión la base de datos es de solo lectura: no se grabó nada. Pida al responsable de la instalación permiso para grabar.</translation>
    </message>
    <message>
        <source>O disco do banco de dados está cheio: nada foi gravado. Libere espaço no disco e tente de novo.</source>
        <translation>El disco de la base de datos está lleno: no se grabó nada. Libere espacio en el disco e intente de nuevo.</translation>
    </message>
    <message>
        <source>A conexão com o servidor do banco de dados caiu: nada foi gravado. Quando o servidor voltar, faça a operação de novo.</source>
        <translation>Se perdió la conexión con el servidor de la base de datos: no se grabó nada. Cuando el servidor vuelva, repita la operación.</translation>
    </message>
    <message>
        <source>O disco do banco de dados falhou ao ler ou gravar: nada foi gravado. Avise o responsável pela instalação.</source>
        <translation>El disco de la base de datos falló al leer o grabar: no se grabó nada. Avise al responsable de la instalación.</translation>
    </message>
    <message>
        <source> Detalhes: </source>
        <translation> Detalles: </translation>
    </message>
</context>
<context>
    <name>zelta::ColumnTitles</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>zelta::DataSource</name>
    <message>
        <source>O conjunto de dados não está aberto.</source>
        <translation>El conjunto de datos no está abierto.</translation>
    </message>
    <message>
        <source>Campo não encontrado: </source>
        <translation>Campo no encontrado: </translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição.</source>
        <translation>El conjunto de datos no está en modo de edición.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; no es un valor numérico válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; no es un número entero válido.</translation>
    </message>
</context>
<context>
    <name>zelta::Database</name>
    <message>
        <source>Outra mesa está gravando nesta instalação%1 e não terminou a tempo; nada foi gravado. Tente de novo em instantes.</source>
        <translation>Otro puesto está grabando en esta instalación%1 y no terminó a tiempo; no se grabó nada. Intente de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>O seu usuário não tem permissão para isto no banco de dados (%1). Quem só consulta a instalação não grava nela; se for preciso, peça ao administrador da instalação.</source>
        <translation>Su usuario no tiene permiso para esto en la base de datos (%1). Quien solo consulta la instalación no graba en ella; si es necesario, pídalo al administrador de la instalación.</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: </source>
        <translation>Base de datos no encontrada: </translation>
    </message>
    <message>
        <source>Não é possível alterar os parâmetros de um banco de dados conectado.</source>
        <translation>No es posible cambiar los parámetros de una base de datos conectada.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não está conectado.</source>
        <translation>La base de datos %1 no está conectada.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados %1.</source>
        <translation>Ya hay una transacción activa en la base de datos %1.</translation>
    </message>
    <message>
        <source>Aguardando outra mesa terminar de gravar…</source>
        <translation>Esperando que otro puesto termine de grabar…</translation>
    </message>
    <message>
        <source>Aguardando outra mesa terminar de gravar (%1)…</source>
        <translation>Esperando que otro puesto termine de grabar (%1)…</translation>
    </message>
    <message>
        <source>Parâmetro não encontrado: </source>
        <translation>Parámetro no encontrado: </translation>
    </message>
    <message>
        <source>O comando preparado perdeu a conexão com o banco de dados.</source>
        <translation>El comando preparado perdió la conexión con la base de datos.</translation>
    </message>
    <message>
        <source>Banco de dados sem dialeto SQL conhecido: </source>
        <translation>Base de datos sin dialecto SQL conocido: </translation>
    </message>
</context>
<context>
    <name>zelta::Dataset</name>
    <message>
        <source>Operação não permitida em um conjunto de dados unidirecional.</source>
        <translation>Operación no permitida en un conjunto de datos unidireccional.</translation>
    </message>
    <message>
        <source>O conjunto de dados precisa estar fechado para mudar a leitura unidirecional.</source>
        <translation>El conjunto de datos debe estar cerrado para cambiar la lectura unidireccional.</translation>
    </message>
    <message>
        <source>Um conjunto de dados com atualizações em cache não pode ser unidirecional.</source>
        <translation>Un conjunto de datos con actualizaciones en caché no puede ser unidireccional.</translation>
    </message>
    <message>
        <source>Parâmetro não encontrado: </source>
        <translation>Parámetro no encontrado: </translation>
    </message>
    <message>
        <source>O comando não retorna registros.</source>
        <translation>El comando no devuelve registros.</translation>
    </message>
    <message>
        <source>Campo não encontrado: </source>
        <translation>Campo no encontrado: </translation>
    </message>
    <message>
        <source>Não há registro corrente.</source>
        <translation>No hay registro actual.</translation>
    </message>
    <message>
        <source>O conjunto de dados não está aberto.</source>
        <translation>El conjunto de datos no está abierto.</translation>
    </message>
    <message>
        <source>Não há registro para excluir.</source>
        <translation>No hay registro para borrar.</translation>
    </message>
    <message>
        <source>Há atualizações pendentes no conjunto de dados.</source>
        <translation>Hay actualizaciones pendientes en el conjunto de datos.</translation>
    </message>
    <message>
        <source>Um conjunto de dados unidirecional não pode ter atualizações em cache.</source>
        <translation>Un conjunto de datos unidireccional no puede tener actualizaciones en caché.</translation>
    </message>
    <message>
        <source>O conjunto de dados não tem comandos de atualização.</source>
        <translation>El conjunto de datos no tiene comandos de actualización.</translation>
    </message>
    <message>
        <source>O comando de atualização não foi definido.</source>
        <translation>El comando de actualización no fue definido.</translation>
    </message>
    <message>
        <source>Parâmetro sem campo correspondente: </source>
        <translation>Parámetro sin campo correspondiente: </translation>
    </message>
    <message>
        <source>O registro não foi encontrado no banco de dados: ele foi alterado ou excluído por outro usuário.</source>
        <translation>El registro no se encontró en la base de datos: otro usuario lo modificó o lo borró.</translation>
    </message>
</context>
<context>
    <name>zelta::Dialogs</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A tela &quot;%1&quot; não pode ser exibida sem interface gráfica.</source>
        <translation>La pantalla &quot;%1&quot; no puede mostrarse sin interfaz gráfica.</translation>
    </message>
</context>
<context>
    <name>zelta::Errors</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>zelta::Language</name>
    <message>
        <source>Não foi possível ler o arquivo de tradução %1: %2</source>
        <translation>No fue posible leer el archivo de traducción %1: %2</translation>
    </message>
    <message>
        <source>Arquivo de tradução %1 inválido na linha %2.</source>
        <translation>Archivo de traducción %1 inválido en la línea %2.</translation>
    </message>
</context>
<context>
    <name>zelta::RecordCount</name>
    <message>
        <source>Nenhum registro</source>
        <translation>Ningún registro</translation>
    </message>
    <message>
        <source>1 registro</source>
        <translation>1 registro</translation>
    </message>
    <message>
        <source>%1 registros</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>Mais de %1</source>
        <translation>Más de %1</translation>
    </message>
    <message>
        <source>Filtrado: %1</source>
        <translation>Filtrado: %1</translation>
    </message>
</context>
<context>
    <name>zelta::Report</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Não foi possível começar uma nova página do relatório.</source>
        <translation>No fue posible comenzar una nueva página del informe.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>No fue posible crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Nenhuma impressora está disponível. O relatório foi salvo em &quot;%1&quot;.</source>
        <translation>No hay ninguna impresora disponible. El informe se guardó en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório na impressora %1.</source>
        <translation>No fue posible imprimir el informe en la impresora %1.</translation>
    </message>
</context>
<context>
    <name>zelta::ReportPreview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Salvar &amp;PDF</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>Salvar o relatório em PDF</source>
        <translation>Guardar el informe en PDF</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Primeira página (Home)</source>
        <translation>Primera página (Inicio)</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Página anterior (Page Up)</source>
        <translation>Página anterior (Re Pág)</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Próxima página (Page Down)</source>
        <translation>Página siguiente (Av Pág)</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Última página (End)</source>
        <translation>Última página (Fin)</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Reduzir o zoom (Ctrl+-)</source>
        <translation>Reducir el zoom (Ctrl+-)</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Ampliar o zoom (Ctrl++)</source>
        <translation>Ampliar el zoom (Ctrl++)</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Ajustar à largura da janela</source>
        <translation>Ajustar al ancho de la ventana</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Mostrar a página inteira</source>
        <translation>Mostrar la página entera</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>O relatório foi salvo em &quot;%1&quot;.</source>
        <translation>El informe se guardó en &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>zelta::SpeedButton</name>
    <message>
        <source> (indisponível)</source>
        <translation> (no disponible)</translation>
    </message>
</context>
<context>
    <name>zelta::fin::ArquivoNovo</name>
    <message>
        <source>disco cheio</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>cota de disco esgotada</source>
        <translation>cuota de disco agotada</translation>
    </message>
    <message>
        <source>o arquivo passou do tamanho permitido</source>
        <translation>el archivo superó el tamaño permitido</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>sem permissão</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>a pasta ou o arquivo não existe</source>
        <translation>la carpeta o el archivo no existe</translation>
    </message>
    <message>
        <source>parte do caminho não é uma pasta</source>
        <translation>parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>erro de entrada e saída no disco</source>
        <translation>error de entrada y salida en el disco</translation>
    </message>
    <message>
        <source>nome longo demais</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>o caminho passa por ligações simbólicas demais</source>
        <translation>la ruta pasa por demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>já existe um arquivo com esse nome</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>é uma ligação simbólica, que não é seguida (informe o caminho do próprio arquivo)</source>
        <translation>es un enlace simbólico, que no se sigue (indique la ruta del propio archivo)</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2.</source>
        <translation>No fue posible crear el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2.</source>
        <translation>No fue posible grabar el archivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::ArquivoRetorno</name>
    <message>
        <source>Não foi possível importar os dados do arquivo selecionado! </source>
        <translation>¡No fue posible importar los datos del archivo seleccionado! </translation>
    </message>
    <message>
        <source>O arquivo de retorno não foi informado.</source>
        <translation>No se indicó el archivo de retorno.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo de retorno %1: %2.</source>
        <translation>No fue posible abrir el archivo de retorno %1: %2.</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>A linha %1 do arquivo de retorno passa de %2 caracteres: não é um registro de retorno de custódia.</source>
        <translation>La línea %1 del archivo de retorno supera los %2 caracteres: no es un registro de retorno de custodia.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de retorno %1: %2.</source>
        <translation>No fue posible leer el archivo de retorno %1: %2.</translation>
    </message>
    <message>
        <source>%1 cadastrado não é um número: &quot;%2&quot;.</source>
        <translation>%1 registrado no es un número: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A linha termina dentro do identificador do item da custódia (posições %1 a %2): pode ter sido cortada. Linha: %3</source>
        <translation>La línea termina dentro del identificador del ítem de custodia (posiciones %1 a %2): puede haber sido cortada. Línea: %3</translation>
    </message>
    <message>
        <source>As linhas do arquivo de retorno terminam só com CR, que não é reconhecido como fim de linha (as do banco terminam com CR LF): peça o arquivo de novo ao banco ou converta o fim das linhas.</source>
        <translation>Las líneas del archivo de retorno terminan solo con CR, que no se reconoce como fin de línea (las del banco terminan con CR LF): pida de nuevo el archivo al banco o convierta los fines de línea.</translation>
    </message>
    <message>
        <source>O arquivo de retorno não tem o registro final: pode estar incompleto.</source>
        <translation>El archivo de retorno no tiene el registro final: puede estar incompleto.</translation>
    </message>
    <message>
        <source>Este arquivo de retorno já foi importado: %1.</source>
        <translation>Este archivo de retorno ya fue importado: %1.</translation>
    </message>
    <message>
        <source>O identificador do item da custódia não é um número: %1. Linha: %2</source>
        <translation>El identificador del ítem de custodia no es un número: %1. Línea: %2</translation>
    </message>
    <message>
        <source>Item da custódia não encontrado: %1. Linha: %2</source>
        <translation>Ítem de custodia no encontrado: %1. Línea: %2</translation>
    </message>
    <message>
        <source>Cheque não encontrado: %1. Linha: %2</source>
        <translation>Cheque no encontrado: %1. Línea: %2</translation>
    </message>
    <message>
        <source>A linha de código %1 pertence a mais de um cheque. Linha: %2</source>
        <translation>La línea de código %1 pertenece a más de un cheque. Línea: %2</translation>
    </message>
    <message>
        <source>Item da custódia %1 não pertence à conta %2 da agência %3. Linha: %4</source>
        <translation>El ítem de custodia %1 no pertenece a la cuenta %2 de la agencia %3. Línea: %4</translation>
    </message>
    <message>
        <source>Existem registros que já foram importados anteriormente. Linha: %1</source>
        <translation>Hay registros que ya fueron importados anteriormente. Línea: %1</translation>
    </message>
    <message>
        <source>retorno %1</source>
        <translation>retorno %1</translation>
    </message>
    <message>
        <source> em %1</source>
        <translation> el %1</translation>
    </message>
    <message>
        <source> por %1</source>
        <translation> por %1</translation>
    </message>
</context>
<context>
    <name>zelta::fin::Library</name>
    <message>
        <source>O servidor do banco de dados não foi configurado (defina ZELTA_DB).</source>
        <translation>El servidor de la base de datos no fue configurado (defina ZELTA_DB).</translation>
    </message>
    <message>
        <source>A tela do host não foi informada.</source>
        <translation>No se indicó la pantalla del host.</translation>
    </message>
    <message>
        <source>A biblioteca ZELTA Financeiro já foi finalizada (LibExit) e não pode mais ser usada.</source>
        <translation>La biblioteca ZELTA Financeiro ya fue finalizada (LibExit) y no puede usarse más.</translation>
    </message>
    <message>
        <source>A biblioteca ZELTA Financeiro precisa de uma aplicação Qt com interface gráfica.</source>
        <translation>La biblioteca ZELTA Financeiro necesita una aplicación Qt con interfaz gráfica.</translation>
    </message>
    <message>
        <source>DBSync: a conexão do host não está aberta.</source>
        <translation>DBSync: la conexión del host no está abierta.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::ListaRestricao</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
</context>
<context>
    <name>zelta::fin::PecasPesquisa</name>
    <message>
        <source>Selecione a coluna em que a pesquisa deve ser feita.</source>
        <translation>Seleccione la columna en la que se debe buscar.</translation>
    </message>
    <message>
        <source>Selecione o operador da pesquisa.</source>
        <translation>Seleccione el operador de la búsqueda.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Que contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Que empieza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Que termina con</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>zelta::fin::RegistroFixo</name>
    <message>
        <source>posição %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>posições %1 a %2</source>
        <translation>posiciones %1 a %2</translation>
    </message>
    <message>
        <source>o valor &quot;%1&quot; não é formado só de dígitos</source>
        <translation>el valor &quot;%1&quot; no está formado solo por dígitos</translation>
    </message>
    <message>
        <source>o valor &quot;%1&quot; tem %2 caracteres e o campo só comporta %3</source>
        <translation>el valor &quot;%1&quot; tiene %2 caracteres y el campo solo admite %3</translation>
    </message>
    <message>
        <source>a data não foi informada</source>
        <translation>no se indicó la fecha</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não é válida</source>
        <translation>la fecha &quot;%1&quot; no es válida</translation>
    </message>
    <message>
        <source>Não foi possível gerar o arquivo: no campo %1 (%2) da linha %3, %4%5.</source>
        <translation>No fue posible generar el archivo: en el campo %1 (%2) de la línea %3, %4%5.</translation>
    </message>
    <message>
        <source>%1: o campo %2 tem largura %3</source>
        <translation>%1: el campo %2 tiene ancho %3</translation>
    </message>
    <message>
        <source>%1: posições %2 a %3 sem campo</source>
        <translation>%1: posiciones %2 a %3 sin campo</translation>
    </message>
    <message>
        <source>%1: o campo %2 começa na posição %3, sobre o campo anterior</source>
        <translation>%1: el campo %2 empieza en la posición %3, sobre el campo anterior</translation>
    </message>
    <message>
        <source>%1: o campo %2 é uma data fixa</source>
        <translation>%1: el campo %2 es una fecha fija</translation>
    </message>
    <message>
        <source>%1: os campos terminam na posição %2, o registro tem %3</source>
        <translation>%1: los campos terminan en la posición %2, el registro tiene %3</translation>
    </message>
    <message>
        <source>%1: as larguras somam %2, o registro tem %3</source>
        <translation>%1: los anchos suman %2, el registro tiene %3</translation>
    </message>
</context>
<context>
    <name>zelta::fin::RemessaCustodia</name>
    <message>
        <source>cheque do item %1 (linha de código &quot;%2&quot;)</source>
        <translation>cheque del ítem %1 (línea de código &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode exceder 21 caracteres</source>
        <translation>El nombre del archivo no puede superar los 21 caracteres</translation>
    </message>
</context>
<context>
    <name>zelta::fin::RemessaPendente</name>
    <message>
        <source>Sobrou %1 de uma gravação anterior do arquivo %2, sem a nota que diz de qual remessa ele é: confira-o e apague-o antes de gravar de novo.</source>
        <translation>Quedó %1 de una grabación anterior del archivo %2, sin la nota que indica de qué remesa es: verifíquelo y bórrelo antes de grabar de nuevo.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a gravação do arquivo %1: %2.</source>
        <translation>No fue posible preparar la grabación del archivo %1: %2.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a gravação do arquivo %1: %2 não é um arquivo comum deste usuário; confira quem o pôs ali e apague-o.</source>
        <translation>No fue posible preparar la grabación del archivo %1: %2 no es un archivo común de este usuario; verifique quién lo puso allí y bórrelo.</translation>
    </message>
    <message>
        <source>Outra gravação do arquivo %1 está em andamento.</source>
        <translation>Otra grabación del archivo %1 está en curso.</translation>
    </message>
    <message>
        <source>A gravação anterior do arquivo %1 (remessa do lote %2 com envio em %3) foi interrompida</source>
        <translation>La grabación anterior del archivo %1 (remesa del lote %2 con envío el %3) fue interrumpida</translation>
    </message>
    <message>
        <source> depois de registrar o lote como enviado: o arquivo gravado foi mantido.</source>
        <translation> después de registrar el lote como enviado: se mantuvo el archivo grabado.</translation>
    </message>
    <message>
        <source> e o arquivo anterior não pôde ser restaurado (guardado em %1): %2.</source>
        <translation> y el archivo anterior no pudo restaurarse (guardado en %1): %2.</translation>
    </message>
    <message>
        <source>o arquivo não tinha sido substituído.</source>
        <translation>el archivo no había sido reemplazado.</translation>
    </message>
    <message>
        <source>o arquivo anterior foi restaurado.</source>
        <translation>se restauró el archivo anterior.</translation>
    </message>
    <message>
        <source>o arquivo gravado sem o registro do envio foi removido.</source>
        <translation>se eliminó el archivo grabado sin el registro del envío.</translation>
    </message>
    <message>
        <source> antes de registrar o lote como enviado: </source>
        <translation> antes de registrar el lote como enviado: </translation>
    </message>
</context>
<context>
    <name>zelta::fin::RetornoCustodia</name>
    <message>
        <source>O número da agência da conta</source>
        <translation>El número de agencia de la cuenta</translation>
    </message>
    <message>
        <source>O número da conta corrente</source>
        <translation>El número de la cuenta corriente</translation>
    </message>
    <message>
        <source>O arquivo de retorno %1 foi alterado durante a importação: importe-o novamente.</source>
        <translation>El archivo de retorno %1 fue modificado durante la importación: impórtelo de nuevo.</translation>
    </message>
    <message>
        <source>Este arquivo de retorno já foi importado: %1.</source>
        <translation>Este archivo de retorno ya fue importado: %1.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>A tela não tem registro em edição.</source>
        <translation>La pantalla no tiene un registro en edición.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Listagem %1</source>
        <translation>Listado de %1</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje mostrado ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje técnico ******</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_FiltroGlobal</name>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Distinto de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Que empieza con</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Que contiene</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Que termina con</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Formato válido: DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Valor numérico inválido!</source>
        <translation>¡Valor numérico inválido!</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡No se seleccionó ningún campo!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>O critério de seleção deve ser uma só condição: &quot;;&quot; e &quot;$&quot; só são aceitos dentro de textos entre aspas simples.</source>
        <translation>El criterio de selección debe ser una sola condición: &quot;;&quot; y &quot;$&quot; solo se aceptan dentro de textos entre comillas simples.</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaComOperadores</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A coluna %1 pedida como resultado da pesquisa não existe.</source>
        <translation>La columna %1 pedida como resultado de la búsqueda no existe.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Que empieza con</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Que termina con</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>A coluna %1 pedida como resultado da pesquisa não existe.</source>
        <translation>La columna %1 pedida como resultado de la búsqueda no existe.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>A pesquisa mostra no máximo nove colunas de dados.</source>
        <translation>La búsqueda muestra como máximo nueve columnas de datos.</translation>
    </message>
    <message>
        <source>A coluna pedida como resultado da pesquisa não existe.</source>
        <translation>La columna pedida como resultado de la búsqueda no existe.</translation>
    </message>
    <message>
        <source>A linha escolhida não tem valor na coluna do resultado.</source>
        <translation>La fila elegida no tiene valor en la columna del resultado.</translation>
    </message>
    <message>
        <source>Nenhuma linha foi escolhida.</source>
        <translation>No se eligió ninguna fila.</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Relatorio_Default</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Tipo_Baixa</name>
    <message>
        <source>Tipos Baixa</source>
        <translation>Tipos de baja</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de baja</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Tipo_Baixa_Detalhe</name>
    <message>
        <source>Detalhes Tipo Baixa</source>
        <translation>Detalles del tipo de baja</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Espécies Cobrança</source>
        <translation>Especies de cobranza</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Cheque Pré-Datado</source>
        <translation>Cheque diferido</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Al contado</translation>
    </message>
    <message>
        <source>Desconto Folha</source>
        <translation>Descuento por nómina</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Compensação de Adiantamentos</source>
        <translation>Compensación de anticipos</translation>
    </message>
    <message>
        <source>Compensação com Comprovante de Retenção</source>
        <translation>Compensación con comprobante de retención</translation>
    </message>
    <message>
        <source>Compensação de Cheque de Terceiro</source>
        <translation>Compensación de cheque de terceros</translation>
    </message>
    <message>
        <source>Compensação Financeira (Encontro de Contas)</source>
        <translation>Compensación financiera (cruce de cuentas)</translation>
    </message>
    <message>
        <source>Gerar Estorno Comissão</source>
        <translation>Generar reverso de comisión</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Gera Estorno Comissão</source>
        <translation>Genera reverso de comisión</translation>
    </message>
    <message>
        <source>Transfere Comissão para o Título Destino</source>
        <translation>Transfiere la comisión al título de destino</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Contas a Pagar</source>
        <translation>Cuentas por pagar</translation>
    </message>
    <message>
        <source>Contas a Receber</source>
        <translation>Cuentas por cobrar</translation>
    </message>
    <message>
        <source>Títulos a Pagar</source>
        <translation>Títulos por pagar</translation>
    </message>
    <message>
        <source>Imprime Cheque Avulso</source>
        <translation>Imprime cheque suelto</translation>
    </message>
    <message>
        <source>Informar Número Recibo</source>
        <translation>Informar número de recibo</translation>
    </message>
    <message>
        <source>Gerar Débito Conta Corrente Entidade (Cliente) </source>
        <translation>Generar débito en cuenta corriente de la entidad (cliente) </translation>
    </message>
    <message>
        <source>Espécie Débito</source>
        <translation>Especie de débito</translation>
    </message>
    <message>
        <source>Liquidação Cheques</source>
        <translation>Liquidación de cheques</translation>
    </message>
    <message>
        <source>Calcular Juros</source>
        <translation>Calcular intereses</translation>
    </message>
    <message>
        <source>Altera Empresa Cheque</source>
        <translation>Cambia empresa del cheque</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Exibir Alerta Adiantamento</source>
        <translation>Mostrar alerta de anticipo</translation>
    </message>
    <message>
        <source>Atualizar Conta Corrente Cooperado</source>
        <translation>Actualizar cuenta corriente del cooperado</translation>
    </message>
    <message>
        <source>Recebimento de Grãos</source>
        <translation>Recepción de granos</translation>
    </message>
    <message>
        <source>Utiliza Permissão Usuário</source>
        <translation>Usa permiso de usuario</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Añade</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Utiliza restrição de conta corrente</source>
        <translation>Usa restricción de cuenta corriente</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Descrição Agência</source>
        <translation>Descripción de la agencia</translation>
    </message>
    <message>
        <source>Nome Banco</source>
        <translation>Nombre del banco</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Conta Corrente Default por Empresa</source>
        <translation>Cuenta corriente predeterminada por empresa</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source> Não Permitidas </source>
        <translation> No permitidas </translation>
    </message>
    <message>
        <source>    &amp;Adiciona</source>
        <translation>    &amp;Añade</translation>
    </message>
    <message>
        <source>       &amp;Exclui</source>
        <translation>       &amp;Borra</translation>
    </message>
    <message>
        <source>A tela não tem tipo de baixa em edição.</source>
        <translation>La pantalla no tiene un tipo de baja en edición.</translation>
    </message>
    <message>
        <source>A pesquisa de espécies não está disponível.</source>
        <translation>La búsqueda de especies no está disponible.</translation>
    </message>
    <message>
        <source>Espécie de Débito não localizado ou não cadastrado!</source>
        <translation>¡Especie de débito no encontrada o no registrada!</translation>
    </message>
    <message>
        <source>Não é possivel selecionar a Espécie </source>
        <translation>No es posible seleccionar la especie </translation>
    </message>
    <message>
        <source> diferente da Operacao Permitida </source>
        <translation> distinta de la operación permitida </translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
    <message>
        <source>Histórico Bancário não permitido! </source>
        <translation>¡Concepto bancario no permitido! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Histórico Bancário deve ser do Tipo Demosntrativo. Por favor verifique. </source>
        <translation>¡ATENCIÓN! El concepto bancario debe ser de tipo demostrativo. Por favor verifique. </translation>
    </message>
    <message>
        <source>Empresa %1 - %2</source>
        <translation>Empresa %1 - %2</translation>
    </message>
    <message>
        <source>Empresa atual</source>
        <translation>Empresa actual</translation>
    </message>
    <message>
        <source>Empresa %1</source>
        <translation>Empresa %1</translation>
    </message>
    <message>
        <source>%1: informe a conta corrente ou o histórico bancário da conta default.</source>
        <translation>%1: indique la cuenta corriente o el concepto bancario de la cuenta predeterminada.</translation>
    </message>
    <message>
        <source>%1 já tem uma conta default neste tipo de baixa: cada empresa tem uma só.</source>
        <translation>%1 ya tiene una cuenta predeterminada en este tipo de baja: cada empresa tiene una sola.</translation>
    </message>
    <message>
        <source>%1: a conta corrente %2 não está entre as contas permitidas deste tipo de baixa (Restrição de Contas Correntes, aba Banco).</source>
        <translation>%1: la cuenta corriente %2 no está entre las cuentas permitidas de este tipo de baja (restricción de cuentas corrientes, pestaña Banco).</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Tipo_Baixa_Detalhe_Conta_Default</name>
    <message>
        <source>Tipo Baixa Detalhe Conta Corrente Default</source>
        <translation>Tipo de baja: detalle de la cuenta corriente predeterminada</translation>
    </message>
    <message>
        <source>Permite alteração</source>
        <translation>Permite modificar</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>A tela não tem conta default em edição.</source>
        <translation>La pantalla no tiene una cuenta predeterminada en edición.</translation>
    </message>
    <message>
        <source>A pesquisa não está disponível.</source>
        <translation>La búsqueda no está disponible.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TipoBaixaRegistro</name>
    <message>
        <source>A Descrição não pode estar vazia, por favor preencha o campo!</source>
        <translation>¡La descripción no puede estar vacía, por favor complete el campo!</translation>
    </message>
    <message>
        <source>Este Código de Baixa não pode ser alterado porque refere-se ao tipo de baixa de devolução integral! </source>
        <translation>¡Este código de baja no puede modificarse porque se refiere al tipo de baja de devolución total! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Baixa &quot;Compensação de Adiantamentos&quot; deve ser <byte value="xd"/>
configurado somente para Operação de Contas a Pagar. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El tipo de baja &quot;Compensación de anticipos&quot; debe <byte value="xd"/>
configurarse solo para la operación de cuentas por pagar. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Baixa &quot;Compensação com Comprovante de Retenção&quot; deve ser <byte value="xd"/>
configurado somente para Operação de Contas a Receber. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El tipo de baja &quot;Compensación con comprobante de retención&quot; debe <byte value="xd"/>
configurarse solo para la operación de cuentas por cobrar. Por favor verifique.</translation>
    </message>
    <message>
        <source>Está marcado para Gerar Débito Conta Corrente(Entidade) mas o tipo de baixa é diferente do permitido Banco </source>
        <translation>Está marcado Generar débito en cuenta corriente (entidad) pero el tipo de baja es distinto del permitido Banco </translation>
    </message>
    <message>
        <source>Informe a Espécie de Débito na aba &quot;Configurações&quot; em &quot;Títulos a Pagar&quot;</source>
        <translation>Indique la especie de débito en la pestaña &quot;Configuración&quot;, en &quot;Títulos por pagar&quot;</translation>
    </message>
    <message>
        <source>Por favor selecione apenas uma Operação &quot;Pagar ou Receber&quot; na aba &quot;Configurações&quot;.</source>
        <translation>Por favor seleccione una sola operación, &quot;Pagar o Cobrar&quot;, en la pestaña &quot;Configuración&quot;.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::U_ZELTA</name>
    <message>
        <source>Sequence </source>
        <translation>Secuencia </translation>
    </message>
    <message>
        <source> não existe!</source>
        <translation> no existe.</translation>
    </message>
</context>
</TS>
